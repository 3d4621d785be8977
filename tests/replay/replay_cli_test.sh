#!/bin/sh
# veldane-replay from the command line: a game the player bot recorded replays to the end
# the bot reached; a file cut short replays up to its last whole line and says so; a file
# of a newer version, or with a bad line, is refused naming the line.
#   replay_cli_test.sh AUTOPLAY REPLAY
set -eu
autoplay=$1
replay=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$autoplay" --seed 3 --record "$dir/game.rec" >"$dir/bot.txt" || fail "the bot did not reach the ending"
"$replay" "$dir/game.rec" >"$dir/replay.txt" 2>"$dir/replay.err" || fail "the replay did not end: $(cat "$dir/replay.txt")"
grep -q "replayed to the end" "$dir/replay.txt" || fail "no end said"
# The bot's own lines of the hero's values and the game time are the replay's too.
bot_values=$(grep "^  level" "$dir/bot.txt")
bot_time=$(grep "^  game time" "$dir/bot.txt" | sed 's/, wall time.*//')
grep -qxF "$bot_values" "$dir/replay.txt" || fail "the values differ: $bot_values"
grep -qxF "$bot_time" "$dir/replay.txt" || fail "the game time differs: $bot_time"
grep -q "^  state [0-9a-f]\{16\}$" "$dir/replay.txt" || fail "no state hash"

# Cut within its 200th line.
head -c "$(head -n 199 "$dir/game.rec" | wc -c)" "$dir/game.rec" >"$dir/cut.rec"
head -n 200 "$dir/game.rec" | tail -n 1 | head -c 3 >>"$dir/cut.rec"
"$replay" "$dir/cut.rec" >"$dir/cut.txt" 2>"$dir/cut.err" || fail "the cut file did not replay"
grep -q "line 200 is incomplete; it replays up to line 199" "$dir/cut.err" || fail "the cut is not said: $(cat "$dir/cut.err")"
grep -q "inputs 194 of 194" "$dir/cut.txt" || fail "not every whole line replayed: $(cat "$dir/cut.txt")"

# A newer version, and a bad line: refused, status 2, the line named.
sed '1s/.*/veldane-recording 2/' "$dir/game.rec" >"$dir/newer.rec"
status=0
"$replay" "$dir/newer.rec" >/dev/null 2>"$dir/newer.err" || status=$?
[ "$status" = 2 ] || fail "a newer version gave status $status"
grep -q "line 1: the recording is of a newer version" "$dir/newer.err" || fail "$(cat "$dir/newer.err")"
sed '40s/.*/0 jump 37/' "$dir/game.rec" >"$dir/bad.rec"
status=0
"$replay" "$dir/bad.rec" >/dev/null 2>"$dir/bad.err" || status=$?
[ "$status" = 2 ] || fail "a bad line gave status $status"
grep -q "line 40: no input is called \"jump\"" "$dir/bad.err" || fail "$(cat "$dir/bad.err")"

# A replay that diverges: status 1, the line named.
awk 'NR == 60 { print $1 " key-on about 32" } { print }' "$dir/game.rec" >"$dir/diverged.rec"
status=0
"$replay" "$dir/diverged.rec" >"$dir/diverged.txt" 2>&1 || status=$?
[ "$status" = 1 ] || fail "a divergence gave status $status"
grep -q "line 60: no about window is open" "$dir/diverged.txt" || fail "$(cat "$dir/diverged.txt")"
echo "ok"
