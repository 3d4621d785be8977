#!/bin/sh
# End to end under a real X server and window manager: the game starts, windows change
# with the keys pressed (the how-to side window, the status screen in the main window),
# a side window closes from its frame, and closing the main window ends the game with
# exit code 0. Skipped (exit 77) where Xvfb, openbox, xdotool or xprop are missing.
#
# Usage: window_switch_test.sh <veldane executable> <folder for the screenshot>

game=$1
out=${2:-.}
for tool in Xvfb openbox xdotool xprop; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool not installed"; exit 77; }
done

fail() {
    echo "FAIL: $*"
    exit 1
}

xvfb_pid= wm_pid= game_pid=
. "$(dirname "$0")/x_windows.sh"
state=$(mktemp -d)
trap 'stop_desktop; rm -rf "$state"' EXIT INT TERM
# The game's recordings of its runs go to a folder of the test's own.
export XDG_STATE_HOME="$state"
start_desktop 1280x1024 openbox "$out/window_switch_xvfb.log"

# No sound card here: the game must fall back to silence by itself.
unset SDL_AUDIODRIVER SDL_VIDEODRIVER
"$game" --seed 1 >"$out/window_switch_game.log" 2>&1 &
game_pid=$!

alive() {
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended early ($1); its output:
$(cat "$out/window_switch_game.log")"
}

main=$(window_named "Role Playing Game") || fail "no main window"
# Keys go where the focus is: the first one waits until the main window has it.
focused "$main" || fail "the main window did not get the keyboard at the start"

round=0
while [ $round -lt 4 ]; do
    # The how-to side window opens beside the field, which keeps the keys.
    press F1
    window_named "遊び方" >/dev/null || fail "no how-to window after F1 (round $round)"
    focused "$main" || fail "the main window lost the keyboard to the how-to window (round $round)"
    press Up Down Left Right
    alive "walking with the how-to open"
    # The status screen takes over the main window, and V gives it back to the field.
    press b
    window_named "ステータス" >/dev/null || fail "the main window did not show the status screen"
    press Down Up v
    window_named "Role Playing Game" >/dev/null || fail "the main window did not come back to the field"
    # The how-to window closes from its frame.
    howto=$(window_named "遊び方") || fail "the how-to window went away by itself"
    xdotool windowactivate --sync "$howto" >/dev/null 2>&1
    focused "$howto" || fail "the how-to window would not take the focus"
    press alt+F4
    window_gone "遊び方" || fail "the how-to window did not close"
    alive "closing the how-to window"
    # The main window takes the keyboard back once its side window has gone.
    focused "$main" || fail "the main window did not get the keyboard back after the how-to window closed"
    round=$((round + 1))
done

press Escape space Return
alive "after all the key presses"
import -window root "$out/window_switch.png" 2>/dev/null || echo "note: no screenshot taken"

# Closing the main window from its frame ends the game cleanly.
main=$(window_named "Role Playing Game") || fail "no main window at the end"
xdotool windowactivate --sync "$main" >/dev/null 2>&1
press alt+F4
game_ends "its main window was closed"
echo "PASS"
