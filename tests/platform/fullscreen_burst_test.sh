#!/bin/sh
# Fast full-screen toggling under a real X server, with a window manager or none: bursts of
# Alt+Enter presses 15 ms apart, as fast as a hand on a keyboard's repeat. After N presses
# the main window is in full screen exactly when N is odd, no press ever reaches the menu
# bar (which would open the how-to window on Enter), and leaving full screen puts the
# window back in its place at its size.
# Skipped (exit 77) where Xvfb, xdotool, xwininfo or the window manager are missing.
#
# Usage: fullscreen_burst_test.sh <veldane executable> <folder for logs and screenshots> <openbox|none>

game=$1
out=${2:-.}
wm=${3:-none}
. "$(dirname "$0")/x_windows.sh"
begin_x_test fullscreen_burst
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

# "x y w h" of window $1's inside on the screen.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                             /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
# Waits until window $1's geometry is "$2" and stays so for half a second, so a window
# still on its way between the two modes is not taken for settled.
settles_at() {
    i=0 same=0
    while [ $same -lt 5 ]; do
        if [ "$(geometry "$1")" = "$2" ]; then same=$((same + 1)); else same=0; fi
        i=$((i + 1))
        [ $i -lt "$x_wait" ] || return 1
        sleep 0.1
    done
}
# $1 presses of Alt+Enter, 15 ms apart.
burst() {
    keys=
    n=0
    while [ $n -lt "$1" ]; do
        keys="$keys alt+Return"
        n=$((n + 1))
    done
    before=$(signs "full screen ")
    # shellcheck disable=SC2086
    xdotool key --delay 15 $keys
    # Every press reaches the game, however busy the machine.
    wait_sign "full screen " $((before + $1 - 1)) "that it took all $1 presses of Alt+Enter"
}

log="$out/fullscreen_burst_$wm.game.log"
"$game" --seed 1 --mute >"$log" 2>&1 &
game_pid=$!
main=$(window_named "Role Playing Game") || fail "no main window"
focused "$main" || fail "the main window did not get the keyboard at the start"
first_frame
windowed=$(geometry "$main")
full="0 0 $(xdotool getdisplaygeometry | tr ' ' ' ')"

for round in 1 2 3; do
    burst 50
    settles_at "$main" "$windowed" ||
        fail "round $round: after 50 presses the main window is at $(geometry "$main"), not back at $windowed"
    find_window "遊び方" >/dev/null && fail "round $round: a press reached the menu bar and opened the how-to window"
    burst 51
    settles_at "$main" "$full" || fail "round $round: after 51 presses the main window is at $(geometry "$main"), not $full"
    find_window "遊び方" >/dev/null && fail "round $round: a press reached the menu bar and opened the how-to window"
    burst 1
    settles_at "$main" "$windowed" ||
        fail "round $round: leaving full screen put the main window at $(geometry "$main"), not back at $windowed"
done
kill -TERM "$game_pid"
game_ends SIGTERM
echo "PASS ($wm)"
