#!/bin/sh
# End to end under a real X server and window manager, with a save folder of its own
# (XDG_DATA_HOME in a temporary folder, never the player's): a game walks a few steps and
# is closed from the window frame; the next start asks whether to continue, and OK puts
# the hero back where he was. The same after kill -TERM. A spoilt save is kept aside and a
# new game starts; a seeded run never touches the save folder. A save that cannot be written
# at the close is said in a box (on kill -TERM on stderr only) and ends the game with
# status 1. Skipped (exit 77) where Xvfb, openbox, xdotool or xprop are missing.
#
# Usage: save_continue_test.sh <veldane executable> <folder for the screenshots>

game=$1
out=${2:-.}
for tool in Xvfb openbox xdotool xprop; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool not installed"; exit 77; }
done

fail() {
    echo "FAIL: $*"
    exit 1
}

. "$(dirname "$0")/x_windows.sh"
data=$(mktemp -d)
xvfb_pid= wm_pid= game_pid=
trap 'stop_desktop; rm -rf "$data"' EXIT INT TERM

start_desktop 1280x1024 openbox "$out/save_continue_xvfb.log"
export XDG_DATA_HOME=$data XDG_CONFIG_HOME=$data/config XDG_STATE_HOME=$data/state
unset SDL_AUDIODRIVER SDL_VIDEODRIVER
save=$data/veldane/save.json

start() {
    "$game" "$@" >>"$out/save_continue_game.log" 2>&1 &
    game_pid=$!
}
# The hero's row in the save.
saved_row() {
    sed -n '/"hero"/,/}/p' "$save" | sed -n 's/.*"y": *\([0-9]*\).*/\1/p' | head -n 1
}
# Answers the box over the field with OK (Enter presses its focused button); $2 names a
# screenshot of the box.
answer_box() {
    main=$(window_named "Role Playing Game") || fail "no main window ($1)"
    focused "$main" || fail "the main window does not have the keys ($1)"
    sleep 1
    [ -z "$2" ] || import -window root "$out/$2" 2>/dev/null || echo "note: no screenshot taken"
    press Return
}
field() {
    main=$(window_named "Role Playing Game") || fail "no main window ($1)"
    focused "$main" || fail "the main window does not have the keys ($1)"
}

# 1. A seeded run never touches the save folder.
"$game" --seed 1 --quit-after-first-frame >>"$out/save_continue_game.log" 2>&1 || fail "a seeded run failed"
[ ! -e "$data/veldane" ] || fail "a seeded run made the save folder"

# 2. No save: no box. Walk two steps down and close the window from its frame.
start
field "first start"
press Down Down
sleep 1
press alt+F4
game_ends "closing the window"
[ -f "$save" ] || fail "no save after closing the window"
[ "$(saved_row)" = 10 ] || fail "the save holds row $(saved_row), not 10"

# 3. Continue: the hero stands on row 10; one more step, then kill -TERM.
start
answer_box "after closing" save_continue_question.png
field "continued"
sleep 0.5
import -window root "$out/save_continue_after_close.png" 2>/dev/null || echo "note: no screenshot taken"
press Down
# The key must reach the game before the signal does.
sleep 1.5
kill -TERM "$game_pid"
game_ends "kill -TERM"
[ "$(saved_row)" = 11 ] || fail "after kill -TERM the save holds row $(saved_row), not 11"

# 4. Continue after the kill: row 11; close again without a step.
start
answer_box "after kill -TERM"
field "continued after the kill"
sleep 0.5
import -window root "$out/save_continue_after_term.png" 2>/dev/null || echo "note: no screenshot taken"
press alt+F4
game_ends "closing the continued game"
[ "$(saved_row)" = 11 ] || fail "the continued game saved row $(saved_row), not 11"

# 5. A spoilt save: the box says where it was kept, and a new game starts on row 8.
printf '{"format": "veldane-save", "version": 1, "hero": {' >"$save"
start
answer_box "a spoilt save" save_continue_spoilt_box.png
field "after the spoilt save"
sleep 0.3
import -window root "$out/save_continue_spoilt.png" 2>/dev/null || echo "note: no screenshot taken"
ls "$data/veldane"/unreadable-*.json >/dev/null 2>&1 || fail "the spoilt save was not kept aside"
press alt+F4
game_ends "closing after the spoilt save"
[ "$(saved_row)" = 8 ] || fail "the new game saved row $(saved_row), not 8"

# 6. A save that cannot be written at the close (a file size limit of 0 stands in for a full
# disk; the game's output goes to /dev/null, which has no size): a box says so before the
# window goes, the game ends, its exit status is 1, and the last save is as it was.
( trap '' XFSZ; ulimit -f 0; exec "$game" >/dev/null 2>&1 ) &
game_pid=$!
answer_box "the save of the new game"
field "continued with no room on the disk"
press Down
press alt+F4
answer_box "the save that failed at the close" save_continue_lost_box.png
game_ends "the box of its failed last save" 1
[ "$(saved_row)" = 8 ] || fail "the failed save changed the save: row $(saved_row), not 8"
ls "$data/veldane"/save.json.* >/dev/null 2>&1 && fail "a temporary file was left behind"

# 7. The same on kill -TERM: nobody may be there to answer, so no box holds the end up; the
# status is 1 all the same.
( trap '' XFSZ; ulimit -f 0; exec "$game" >/dev/null 2>&1 ) &
game_pid=$!
answer_box "the save of the new game, again"
field "continued with no room on the disk, again"
press Down
sleep 1
kill -TERM "$game_pid"
game_ends "kill -TERM with its last save failing" 1
[ "$(saved_row)" = 8 ] || fail "the failed save changed the save: row $(saved_row), not 8"
echo "PASS"
