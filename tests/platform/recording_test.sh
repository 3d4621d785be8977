#!/bin/sh
# Recordings end to end under a real X server and openbox, with folders of the test's own
# (never the player's): a game played with keys sent by xdotool (a walk through the town,
# purchases in a shop) and closed from the window frame leaves a recording that veldane-replay replays headless to the hero the game saved
# at its close; veldane --replay plays it in the window (a band says so) to its end at the
# highest speed, writing no save, settings nor recording; a key stops a replay and the game
# plays on from there; a run killed with SIGKILL leaves a recording that replays; six runs
# leave the last five recordings, and a file of the player's in the folder stays. Skipped
# (exit 77) where Xvfb, openbox, xdotool or xprop are missing.
#
# Usage: recording_test.sh <veldane> <veldane-replay> <folder for logs and screenshots>

game=$1
replay=$2
out=${3:-.}
wm=openbox
. "$(dirname "$0")/x_windows.sh"
begin_x_test recording xprop
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
recordings=$XDG_STATE_HOME/veldane/recordings
save=$XDG_DATA_HOME/veldane/save.json
log=$out/recording_game.log
: >"$log"

start() {
    started=$(signs "first frame")
    "$game" "$@" >>"$log" 2>&1 &
    game_pid=$!
}
field() {
    main=$(window_named "Role Playing Game") || fail "no main window ($1)"
    first_frame "$started"
    focused "$main" || fail "the main window does not have the keys ($1)"
}
# The recording written last.
newest() { ls -t "$recordings"/recording-*.txt | head -n 1; }
count() { ls "$recordings"/recording-*.txt 2>/dev/null | wc -l; }
# A number of the hero's in the save.
hero() { sed -n '/"hero"/,/}/p' "$save" | sed -n "s/.*\"$1\": *\\([0-9]*\\).*/\\1/p" | head -n 1; }

# 1. A game played by hand: the status screen and back, a walk through the town to the
# item shop, two potions bought there (Space, then Enter), and a close from the window frame.
start
field "the first game"
press_taken b
window_named "ステータス" >/dev/null || fail "B did not open the status screen"
press_taken v Down Down Down Left Left Left Down Down Down Down Down Down Down Down Down Right Right
press_taken Down Down Down Down Down Down Down Left Left Left Left Left Up Up
import -window root "$out/recording_shop.png" 2>/dev/null || echo "note: no screenshot taken"
press_taken space Return
import -window root "$out/recording_bought.png" 2>/dev/null || echo "note: no screenshot taken"
press_taken v
window_named "Role Playing Game" >/dev/null || fail "V did not leave the shop"
press alt+F4
game_ends "closing the first game"
[ "$(count)" = 1 ] || fail "the game left $(count) recordings, not 1"
first=$(newest)
cp "$first" "$out/recording_first.txt"
grep -q " close field$" "$first" || fail "the recording does not end with the close from the frame"
[ "$(hero gil)" -lt 50 ] || fail "nothing was bought in the shop: the save holds $(hero gil) gil"

# 2. Replayed headless, it ends where the saved game stands.
"$replay" "$first" >"$out/recording_replayed.txt" 2>&1 || fail "veldane-replay: $(cat "$out/recording_replayed.txt")"
expect="level $(hero level), exp $(hero exp), gil $(hero gil),"
grep -q "  $expect" "$out/recording_replayed.txt" || fail "the replay does not end at \"$expect\": $(cat "$out/recording_replayed.txt")"
expect="HP $(hero hp)/$(hero maxHp), MP $(hero mp)/$(hero maxMp), at ($(hero x), $(hero y))"
grep -q "  $expect" "$out/recording_replayed.txt" || fail "the replay does not end at \"$expect\": $(cat "$out/recording_replayed.txt")"

# 3. Replayed in the window at the highest speed: to its end, the recorded close closing
# the game again; nothing of the player's written, no recording of its own.
cp "$save" "$work/save-before"
ls -l --time-style=full-iso "$XDG_CONFIG_HOME" >"$work/config-before" 2>&1
start --replay "$first" --replay-speed 100
game_ends "the replay at speed 100"
grep -q "the replay reached the recording's end" "$log" || fail "the replay did not say it reached the end"
cmp -s "$save" "$work/save-before" || fail "the replay wrote the save"
ls -l --time-style=full-iso "$XDG_CONFIG_HOME" 2>&1 | cmp -s - "$work/config-before" || fail "the replay wrote the settings"
[ "$(count)" = 1 ] || fail "the replay was recorded"

# 4. A key stops a replay at its own pace: the band says it is one; after the key the game
# stays (the recorded close never comes) and plays on; its close writes no save either.
start --replay "$first"
field "the replay at its own pace"
import -window root "$out/recording_replay_band.png" 2>/dev/null || echo "note: no screenshot taken"
took=$(signs "the player takes over")
press space
wait_sign "the player takes over" "$took" "that a key stopped the replay"
grep -q "the replay was stopped by the player" "$log" || fail "the key did not stop the replay"
# The recorded run took some seconds to its close: a replay going on would have closed the
# game by now.
sleep 6
kill -0 "$game_pid" 2>/dev/null || fail "the replay went on after a key"
press_taken Down
import -window root "$out/recording_replay_taken_over.png" 2>/dev/null || echo "note: no screenshot taken"
press alt+F4
game_ends "closing the game taken over from a replay"
cmp -s "$save" "$work/save-before" || fail "the game taken over from a replay wrote the save"

# 5. A run killed with SIGKILL leaves a recording of everything up to its last seconds.
boxes=$(signs "box shown")
start
answer=$(window_named "Role Playing Game") || fail "no main window (before the kill)"
wait_sign "box shown" "$boxes" "the question whether to continue the save"
press_taken Return
field "before the kill"
# Each key is on the recording's file as the game takes it.
press_taken Down Up Down
kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=
killed=$(newest)
[ "$killed" != "$first" ] || fail "the killed run left no recording"
[ "$(grep -c " key " "$killed")" -ge 3 ] || fail "the killed run's recording lacks its keys: $(cat "$killed")"
"$replay" "$killed" >"$out/recording_killed.txt" 2>&1 || fail "the killed run's recording does not replay: $(cat "$out/recording_killed.txt")"

# 6. Six runs leave the last five recordings; the player's own file stays.
echo "mine" >"$recordings/notes.txt"
for run in 1 2 3 4 5 6; do
    "$game" --seed "$run" --quit-after-first-frame >>"$log" 2>&1 || fail "seeded run $run failed"
done
[ "$(count)" = 5 ] || fail "six runs left $(count) recordings, not 5"
[ -e "$first" ] && fail "the oldest recording was kept"
[ "$(cat "$recordings/notes.txt")" = mine ] || fail "the player's file in the folder was touched"
# --no-record adds none.
"$game" --seed 7 --no-record --quit-after-first-frame >>"$log" 2>&1 || fail "the run with --no-record failed"
[ "$(count)" = 5 ] || fail "--no-record made a recording"
grep -q "^seed 6$" "$(newest)" || fail "the last run's recording is not among them"
echo "PASS"
