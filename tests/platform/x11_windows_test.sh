#!/bin/sh
# End to end under a real X server, with a given window manager or none: the side windows
# (how-to, about) open wholly on the desktop and never under the main window, the
# keyboard is where it belongs before and after each of them (the field keeps it while
# the how-to is open, the about dialog takes it and gives it back), the about dialog is a
# dialog of the main window with no task-bar entry, a first click on a button of an
# unfocused window presses it, F11 makes the main window cover the screen (with the how-to
# window above it) and puts it back at its size, the game starts with a FIFO as its map, and every close
# (the window frame, SIGTERM, SIGHUP) ends the game with status 0 and nothing on stderr.
# Skipped (exit 77) where Xvfb, xdotool, xprop, xwininfo or the window manager are missing.
#
# Usage: x11_windows_test.sh <veldane executable> <folder for logs and screenshots> <openbox|icewm|none>

game=$1
out=${2:-.}
wm=${3:-none}
. "$(dirname "$0")/x_windows.sh"
begin_x_test x11_windows xprop

# "x y w h" of window $1 with its frame.
frame_of() {
    set -- "$1" $(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                           /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}') \
        $(xprop -id "$1" _NET_FRAME_EXTENTS | tr -d ',' | awk -F'= ' 'NF > 1 {print $2}')
    l=${6:-0} r=${7:-0} t=${8:-0} b=${9:-0}
    echo "$(($2 - l)) $(($3 - t)) $(($4 + l + r)) $(($5 + t + b))"
}
# The usable desktop: the window manager's work area, else the whole screen.
desktop() {
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | tr -d ',' | awk -F'= ' 'NF > 1 {print $2}' | cut -d' ' -f1-4)
    [ -n "$area" ] && echo "$area" || echo "0 0 $(xdotool getdisplaygeometry)"
}
# Whether window $1 is stacked above window $2.
above() {
    if [ "$wm" = none ]; then
        # Children of the root, top first.
        order=$(xwininfo -root -children | awk '/^ +0x/ {print $1}')
    else
        # Bottom first: reversed.
        order=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | awk -F'# ' '{print $2}' | tr ' ' '\n' | tac)
    fi
    a=$(printf '0x%x' "$1") b=$(printf '0x%x' "$2")
    for w in $order; do
        [ "$w" = "$a" ] && return 0
        [ "$w" = "$b" ] && return 1
    done
    return 1
}
# Side window $1 lies wholly on the desktop, and clear of main window $2 or above it.
well_placed() {
    set -- "$1" "$2" $(frame_of "$1") $(frame_of "$2") $(desktop)
    sx=$3 sy=$4 sw=$5 sh=$6 mx=$7 my=$8 mw=$9
    shift 9
    mh=$1 dx=$2 dy=$3 dw=$4 dh=$5
    if [ "$sx" -lt "$dx" ] || [ "$sy" -lt "$dy" ] || [ $((sx + sw)) -gt $((dx + dw)) ] ||
        [ $((sy + sh)) -gt $((dy + dh)) ]; then
        echo "frame $sx,$sy ${sw}x$sh is not wholly on the desktop $dx,$dy ${dw}x$dh"
        return 1
    fi
    if [ "$sx" -lt $((mx + mw)) ] && [ "$mx" -lt $((sx + sw)) ] && [ "$sy" -lt $((my + mh)) ] &&
        [ "$my" -lt $((sy + sh)) ]; then
        above "$side" "$main" || { echo "it overlaps the main window and lies under it"; return 1; }
    fi
    return 0
}
# Waits until window $1's inside is "$2" (width and height) pixels.
sized() {
    i=0
    while [ "$(xwininfo -id "$1" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w, h}')" != "$2" ]; do
        i=$((i + 1))
        [ $i -lt "$x_wait" ] || return 1
        sleep 0.1
    done
}
# Clicks at ($2, $3) inside window $1's client area.
click_in() {
    set -- $(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}') "$2" "$3"
    xdotool mousemove $(($1 + $3)) $(($2 + $4)) click 1
}
start_game() {
    log="$out/x11_windows_$wm.game.log"
    "$@" >"$log" 2>&1 &
    game_pid=$!
    main=$(window_named "Role Playing Game") || fail "no main window"
    # The display scale: the main window is 440 pixels wide at scale 1.
    scale=$(($(xwininfo -id "$main" | awk '/Width:/ {print $NF}') / 440))
}
# Ends the game with $1 (frame, TERM or HUP) and checks status 0 and an empty stderr.
end_game() {
    case $1 in
        frame)
            xdotool windowactivate --sync "$main" >/dev/null 2>&1
            focused "$main" || fail "the main window would not take the focus to be closed"
            press alt+F4
            ;;
        *) kill -"$1" "$game_pid" ;;
    esac
    game_ends "$1"
    # The debug lines the test asked for aside, nothing.
    grep -v "^veldane: debug: " "$log" | grep -q . && fail "the game wrote to stderr (a player should see nothing here)"
}

start_game "$game" --seed 1
focused "$main" || fail "the main window did not get the keyboard at the start"

# The how-to window: wholly visible, the field keeps the keys.
press F1
side=$(window_named "遊び方") || fail "no how-to window after F1"
why=$(well_placed "$side" "$main") || fail "the how-to window: $why"
focused "$main" || fail "the how-to window took the keyboard from the field"
press b
window_named "ステータス" >/dev/null || fail "B did not reach the field with the how-to open"
press v
window_named "Role Playing Game" >/dev/null || fail "V did not bring the field back"
# The main window changed its size twice meanwhile: the how-to window still lies above it.
why=$(well_placed "$side" "$main") || fail "the how-to window after the main window's size changed: $why"
import -window root "$out/x11_windows_$wm.howto.png" 2>/dev/null
# Closed by one click on its OK button, though the window does not have the focus.
click_in "$side" $(((1680 + 735 / 2) * scale / 15)) $(((3120 + 375 / 2) * scale / 15))
window_gone "遊び方" || fail "one click on the how-to window's OK button did not close it"
focused "$main" || fail "the main window did not get the keyboard back after the how-to window closed"
press b
window_named "ステータス" >/dev/null || fail "the keyboard was lost after the how-to window closed"
press v
window_named "Role Playing Game" >/dev/null || fail "V did not bring the field back"

# The about dialog, from the menu entry "バージョン情報": a dialog of the main window with
# no task-bar entry, wholly visible, with the keyboard until Esc closes it.
click_in "$main" $((96 * scale)) $((10 * scale))
side=$(window_named "ﾊﾞｰｼﾞｮﾝ情報") || fail "no about dialog after a click on its menu entry"
xprop -id "$side" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG || fail "the about dialog is no dialog"
xprop -id "$side" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$main")" ||
    fail "the about dialog is not transient for the main window"
xprop -id "$side" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the about dialog has a task-bar entry"
why=$(well_placed "$side" "$main") || fail "the about dialog: $why"
focused "$side" || fail "the about dialog did not take the keyboard"
import -window root "$out/x11_windows_$wm.about.png" 2>/dev/null
press Escape
window_gone "ﾊﾞｰｼﾞｮﾝ情報" || fail "Esc did not close the about dialog"
focused "$main" || fail "the main window did not get the keyboard back after the about dialog closed"
press b
window_named "ステータス" >/dev/null || fail "the keyboard was lost after the about dialog closed"
press v

# Full screen: F11 makes the main window cover the screen, and a side window opened then
# shows above it; F11 again puts the main window back at its size.
size=$(xwininfo -id "$main" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w, h}')
press F11
sized "$main" "$(xdotool getdisplaygeometry)" || fail "F11 did not make the main window cover the screen"
press F1
side=$(window_named "遊び方") || fail "no how-to window after F1 in full screen"
above "$side" "$main" || fail "the how-to window lies under the full-screen main window"
import -window root "$out/x11_windows_$wm.fullscreen.png" 2>/dev/null
focused "$main" || fail "the full-screen main window lost the keyboard to the how-to window"
press F11
sized "$main" "$size" || fail "F11 again did not put the main window back at $size"
why=$(well_placed "$side" "$main") || fail "the how-to window after full screen: $why"
click_in "$side" $(((1680 + 735 / 2) * scale / 15)) $(((3120 + 375 / 2) * scale / 15))
window_gone "遊び方" || fail "the how-to window did not close after full screen"

# Every way to end: the frame's close button (where there is a frame), SIGTERM, SIGHUP.
if [ "$wm" = none ]; then end_game TERM; else end_game frame; fi
start_game "$game" --seed 2
end_game HUP

# A FIFO as the map (a hostile data folder): it counts as missing, the game starts.
mkdir -p "$work/bin"
cp "$game" "$work/bin/veldane"
data=$(dirname "$game")
cp -r "$data/pictures" "$data/sound" "$work/bin/" 2>/dev/null
mkfifo "$work/bin/MAP.TXT"
log="$out/x11_windows_$wm.fifo.log"
"$work/bin/veldane" --seed 3 >"$log" 2>&1 &
game_pid=$!
main=$(window_named "Role Playing Game") || fail "the game did not start with a FIFO as its map"
grep -q "MAP.TXT is not a regular file" "$log" || fail "no word about the FIFO map"
kill -TERM "$game_pid"
game_ends SIGTERM

echo "PASS ($wm)"
