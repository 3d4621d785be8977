#!/bin/sh
# A recording that cannot be written, with the real files under the dummy drivers: a file
# size limit (ulimit -f 0) stands in for a full disk. Whether the player named the file
# (--record) or the run records itself in the state folder, the game says it once, in a
# box and on stderr, and plays on to its end with status 0. Seeded runs, so that neither
# a save nor the settings is written under the limit.
#
# Usage: recording_unwritable_test.sh <veldane executable>

game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" HOME="$work/home"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY

fail() {
    echo "FAIL: $*"
    [ -f "$work/err" ] && cat "$work/err"
    exit 1
}
# Runs the game to its first frame with no file allowed to grow. Its stderr goes through a
# pipe, which the limit does not hold back, to a file written by cat without the limit.
run_limited() {
    { (ulimit -f 0 && exec timeout 60 "$game" --seed 1 --quit-after-first-frame "$@") 2>&1 >/dev/null
      echo $? >"$work/code"; } | cat >"$work/err"
    code=$(cat "$work/code")
    [ "$code" = 0 ] || fail "veldane $* ended with status $code"
}
# Said once on the log, once in a box, naming the file.
said_once() {
    [ "$(grep -c "this run's recording stopped; the game goes on unrecorded: .*$1" "$work/err")" = 1 ] ||
        fail "the log does not say once that the recording of $1 stopped"
    [ "$(grep -c "^veldane: box \"操作の記録\": この回の操作を記録できなくなりました。.*$1" "$work/err")" = 1 ] ||
        fail "no box, or more than one, says that the recording of $1 stopped"
}

run_limited --record "$work/run.txt"
said_once "run.txt"
[ -f "$work/run.txt" ] && [ ! -s "$work/run.txt" ] || fail "the file named is not there, empty"

run_limited
said_once "recordings/recording-[0-9-]*\\.txt"

# Without the limit: not a word of it.
timeout 60 "$game" --seed 1 --quit-after-first-frame --record "$work/run.txt" 2>"$work/err" || fail "an unlimited run failed"
grep -q "recording stopped\|操作を記録できなくなりました" "$work/err" && fail "a recording that was written is said to have stopped"
grep -q "^veldane-recording 1$" "$work/run.txt" || fail "the unlimited run was not recorded"
echo PASS
