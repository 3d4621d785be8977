# What the end-to-end scripts under Xvfb share: their X desktop and its end, window
# look-ups, the focus, key presses and the game's end; sourced, not run. The look-ups need
# $game_pid, the game's process id.
#
# Every wait is for a sign of the game's (a window, the focus, a line of its debug log, a
# file), never for time alone, with one generous limit: sixty seconds, enough for a
# sanitizer build on a machine whose two cores are busy with other work
# (scripts/stress-x-tests.sh runs them so). VELDANE_X_WAIT (tenths of a second) sets it.
x_wait=${VELDANE_X_WAIT:-600}
# The game writes a line for each key, command, box and its first frame on stderr
# (VELDANE_LOG=debug): the scripts wait for those after pressing keys.
export VELDANE_LOG=debug
# No D-Bus session bus here: SDL's start-up would have libdbus launch one through the X
# server, and that read can hang for good on a busy machine (seen: a game with no window
# after sixty seconds, blocked in SDL_Init). A bus that is plainly not there fails at once,
# and the game needs none.
export DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/veldane-tests/bus"

# The start of a test named $1 (its logs and screenshots are $out/$1_$wm.*) on an X desktop
# of its own of 1600x1000 with window manager $wm: skipped (exit 77) unless Xvfb, xdotool,
# xwininfo, the window manager and the further tools named after $1 are installed. Defines
# fail() (which prints the game's output, $log, and takes a screenshot), makes $work, a
# folder removed at the end with the desktop, and starts the desktop for the real drivers.
begin_x_test() {
    test_name=$1
    shift
    tools="Xvfb xdotool xwininfo $*"
    [ "$wm" = none ] || tools="$tools $wm"
    for tool in $tools; do
        command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool not installed"; exit 77; }
    done
    fail() {
        echo "FAIL ($wm): $*"
        [ -f "$log" ] && { echo "the game's output:"; cat "$log"; }
        import -window root "$out/${test_name}_$wm.fail.png" 2>/dev/null
        exit 1
    }
    work=$(mktemp -d)
    # The game's recordings of its runs go to the test's own folder, never the player's.
    export XDG_STATE_HOME="$work/state"
    xvfb_pid= wm_pid= game_pid=
    trap 'stop_desktop; rm -rf "$work"' EXIT INT TERM
    start_desktop 1600x1000 "$wm" "$out/${test_name}_$wm.xvfb.log"
    unset SDL_AUDIODRIVER SDL_VIDEODRIVER
}

# The id of the window titled exactly $1, if there is one. (Titles are compared here:
# xdotool's own name search does not match Japanese titles reliably.)
find_window() {
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
# Waits until the game shows a window titled $1; prints its id. Fails at once when the
# game has ended.
window_named() {
    i=0
    while [ $i -lt "$x_wait" ]; do
        find_window "$1" && return 0
        kill -0 "$game_pid" 2>/dev/null || return 1
        i=$((i + 1))
        sleep 0.1
    done
    return 1
}
# Waits until no window is titled $1.
window_gone() {
    i=0
    while find_window "$1" >/dev/null; do
        i=$((i + 1))
        [ $i -lt "$x_wait" ] || return 1
        sleep 0.1
    done
}

# Starts an X desktop of the test's own: an Xvfb of size $1 (e.g. 1600x1000) that picks a
# free display number itself (several tests may start at the same moment) and never
# resets (with no window manager, a game's end leaves it without clients, and a game
# started during the reset would find no display), then the window manager $2 (openbox,
# icewm or none), waited for until it has announced itself. Exports DISPLAY; sets
# xvfb_pid and wm_pid for the caller's clean-up; Xvfb's output goes to $3. Needs the
# caller's fail(). A window manager that never comes up skips the test (exit 77): that is
# no fault of the game.
start_desktop() {
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$display_file" >"$3" 2>&1 &
    xvfb_pid=$!
    tries=0
    until [ -s "$display_file" ]; do
        tries=$((tries + 1))
        [ $tries -lt 100 ] || fail "Xvfb did not start"
        sleep 0.1
    done
    export DISPLAY=:$(cat "$display_file")
    rm -f "$display_file"
    tries=0
    until xdotool getdisplaygeometry >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ $tries -lt 100 ] || fail "Xvfb did not start on $DISPLAY"
        sleep 0.1
    done
    case $2 in
        openbox) openbox --sm-disable >/dev/null 2>&1 & wm_pid=$! ;;
        icewm) icewm >/dev/null 2>&1 & wm_pid=$! ;;
        *) return 0 ;;
    esac
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        tries=$((tries + 1))
        [ $tries -lt 300 ] || { echo "SKIP: $2 did not start on this X server"; exit 77; }
        sleep 0.1
    done
}
# Waits until window $1 has the keyboard focus (the X input focus, with or without a
# window manager).
focused() {
    i=0
    while [ "$(xdotool getwindowfocus 2>/dev/null)" != "$1" ]; do
        i=$((i + 1))
        [ $i -lt "$x_wait" ] || return 1
        sleep 0.1
    done
}
# Presses each key in turn, with a short pause after each as a player's hand would.
press() {
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.1
    done
}
# Waits until the game ($game_pid) has ended, and fails unless it ended with status $2 (0
# when not given); $1 says after what.
game_ends() {
    i=0
    while kill -0 "$game_pid" 2>/dev/null; do
        i=$((i + 1))
        [ $i -lt "$x_wait" ] || fail "the game did not end after $1"
        sleep 0.1
    done
    wait "$game_pid"
    code=$?
    game_pid=
    [ $code -eq "${2:-0}" ] || fail "the game ended with status $code, not ${2:-0}, after $1"
}
# How many of the game's debug lines in $log match $1 (a grep pattern after "debug: ").
signs() {
    n=$(grep -c "^veldane: debug: $1" "$log" 2>/dev/null) || true
    echo "${n:-0}"
}
# Waits until $log holds more than $2 debug lines matching $1 (see signs); fails saying
# that the game did not show $3 when the limit passes or the game has ended.
wait_sign() {
    i=0
    until [ "$(signs "$1")" -gt "$2" ]; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before $3"
        i=$((i + 1))
        [ $i -lt "$x_wait" ] || fail "the game did not show $3 within $((x_wait / 10)) s (no \"$1\" in $log)"
        sleep 0.1
    done
}
# The debug lines of a key, a command or the full-screen key taken by the game: one for
# each press of a key the game reads, on any screen, window or box.
taken_pattern='\(key\|command\|full screen\|captured\) '
# Presses each key in turn and waits until the game has taken every one (a key, a command
# or the full-screen switch, on whatever screen or box is in front).
press_taken() {
    before=$(signs "$taken_pattern")
    for key in "$@"; do
        press "$key"
        before=$((before + 1))
        wait_sign "$taken_pattern" $((before - 1)) "that it took the key $key"
    done
}
# Waits until the game's first frame is up (its sound and gamepads are opened after it,
# which takes a while on a busy machine), once for each start counted in $log so far:
# $1 is the number of starts already in the log before this one.
first_frame() {
    wait_sign "first frame" "${1:-0}" "its first frame"
}
# Waits until the game's main window is drawn: its first frame, or a box over it at the
# start (the first frame follows the box's answer); $1 as for first_frame, counting both.
drawn() {
    wait_sign "\(first frame\|box shown\)" "${1:-0}" "its first frame or a box"
}

# The settings file $settings without spaces or line ends, for checks of what it holds.
kept() { tr -d ' \n' <"$settings" 2>/dev/null; }
# Waits until the settings file $settings holds $1 (a grep pattern on kept's text).
remembers() {
    i=0
    until kept | grep -q "$1"; do
        i=$((i + 1))
        [ $i -lt "$x_wait" ] || return 1
        sleep 0.1
    done
}

# Ends whatever the test started: the game, the window manager and the X server.
stop_desktop() {
    for pid in $game_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
}
