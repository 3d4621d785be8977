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
    [ -f "$log" ] && { echo "the game's output:"; cat "$log"; }
    import -window root "$out/save_continue.fail.png" 2>/dev/null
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
log=$out/save_continue_game.log
: >"$log"

# Starts the game; its output goes on $log (through a FIFO, as a pipe has no file size
# limit), and with "full" as $1 under a file size limit of 0, which stands in for a full
# disk. starts counts the starts, for first_frame.
starts=0
start() {
    started=$(signs "first frame")
    if [ "${1:-}" = full ]; then
        shift
        rm -f "$data/output"
        mkfifo "$data/output"
        cat "$data/output" >>"$log" &
        # Not recorded: a recording that cannot be written would be said in a box of its own.
        ( trap '' XFSZ; ulimit -f 0; exec "$game" --no-record "$@" >"$data/output" 2>&1 ) &
    else
        "$game" "$@" >>"$log" 2>&1 &
    fi
    game_pid=$!
}
# The hero's row in the save.
saved_row() {
    sed -n '/"hero"/,/}/p' "$save" | sed -n 's/.*"y": *\([0-9]*\).*/\1/p' | head -n 1
}
# Answers the box over the field with OK (Enter presses its focused button), once it is
# shown; $1 says which box, $2 names a screenshot of it.
answer_box() {
    main=$(window_named "Role Playing Game") || fail "no main window ($1)"
    wait_sign "box shown" "$boxes" "the box ($1)"
    boxes=$((boxes + 1))
    focused "$main" || fail "the main window does not have the keys ($1)"
    [ -z "$2" ] || import -window root "$out/$2" 2>/dev/null || echo "note: no screenshot taken"
    answered=$(signs "box answered")
    press Return
    wait_sign "box answered" "$answered" "the box answered ($1)"
}
boxes=0
# The field is up with the keys, its first frame drawn.
field() {
    main=$(window_named "Role Playing Game") || fail "no main window ($1)"
    first_frame "$started"
    focused "$main" || fail "the main window does not have the keys ($1)"
}

# 1. A seeded run never touches the save folder.
"$game" --seed 1 --quit-after-first-frame >>"$out/save_continue_game.log" 2>&1 || fail "a seeded run failed"
[ ! -e "$data/veldane" ] || fail "a seeded run made the save folder"

# 2. No save: no box. Walk two steps down and close the window from its frame.
start
field "first start"
press_taken Down Down
press alt+F4
game_ends "closing the window"
[ -f "$save" ] || fail "no save after closing the window"
[ "$(saved_row)" = 10 ] || fail "the save holds row $(saved_row), not 10"

# 3. Continue: the hero stands on row 10; one more step, then kill -TERM.
start
answer_box "after closing" save_continue_question.png
field "continued"
import -window root "$out/save_continue_after_close.png" 2>/dev/null || echo "note: no screenshot taken"
press_taken Down
kill -TERM "$game_pid"
game_ends "kill -TERM"
[ "$(saved_row)" = 11 ] || fail "after kill -TERM the save holds row $(saved_row), not 11"

# 4. Continue after the kill: row 11; close again without a step.
start
answer_box "after kill -TERM"
field "continued after the kill"
import -window root "$out/save_continue_after_term.png" 2>/dev/null || echo "note: no screenshot taken"
press alt+F4
game_ends "closing the continued game"
[ "$(saved_row)" = 11 ] || fail "the continued game saved row $(saved_row), not 11"

# 5. A spoilt save: the box says where it was kept, and a new game starts on row 8.
printf '{"format": "veldane-save", "version": 1, "hero": {' >"$save"
start
answer_box "a spoilt save" save_continue_spoilt_box.png
field "after the spoilt save"
import -window root "$out/save_continue_spoilt.png" 2>/dev/null || echo "note: no screenshot taken"
ls "$data/veldane"/unreadable-*.json >/dev/null 2>&1 || fail "the spoilt save was not kept aside"
press alt+F4
game_ends "closing after the spoilt save"
[ "$(saved_row)" = 8 ] || fail "the new game saved row $(saved_row), not 8"

# 6. A save that cannot be written at the close (a file size limit of 0 stands in for a full
# disk): a box says so before the window goes, the game ends, its exit status is 1, and the
# last save is as it was.
start full
answer_box "the save of the new game"
field "continued with no room on the disk"
press_taken Down
press alt+F4
answer_box "the save that failed at the close" save_continue_lost_box.png
game_ends "the box of its failed last save" 1
[ "$(saved_row)" = 8 ] || fail "the failed save changed the save: row $(saved_row), not 8"
ls "$data/veldane"/save.json.* >/dev/null 2>&1 && fail "a temporary file was left behind"

# 7. The same on kill -TERM: nobody may be there to answer, so no box holds the end up; the
# status is 1 all the same.
start full
answer_box "the save of the new game, again"
field "continued with no room on the disk, again"
press_taken Down
kill -TERM "$game_pid"
game_ends "kill -TERM with its last save failing" 1
[ "$(saved_row)" = 8 ] || fail "the failed save changed the save: row $(saved_row), not 8"
echo "PASS"
