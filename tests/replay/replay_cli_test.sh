#!/bin/sh
# veldane-replay from the command line: a game the player bot recorded replays to the end
# the bot reached; a file cut short replays up to its last whole line and says so; one
# without its end line says that it stops without it; a file of a newer version, or with a
# bad line, is refused naming the line (its bytes that are not UTF-8 written \xHH); a file
# larger than any recording is refused by its size, and a recording is read with no more
# memory than it takes.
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

# Cut at a line end (a run killed between two lines): every line replays, status 0, and
# the replay says that the recording stops without its end line.
head -n 199 "$dir/game.rec" >"$dir/killed.rec"
"$replay" "$dir/killed.rec" >"$dir/killed.txt" 2>"$dir/killed.err" || fail "the killed run's file did not replay"
grep -q "replayed to its last line; the recording stops without its end line: it was cut short, or the run was killed" \
    "$dir/killed.txt" || fail "the missing end line is not said: $(cat "$dir/killed.txt")"
grep -q "replayed to the end" "$dir/killed.txt" && fail "a recording without its end line is said to be replayed to the end"
grep -q "inputs 194 of 194" "$dir/killed.txt" || fail "not every line replayed: $(cat "$dir/killed.txt")"
grep -q "without its end line" "$dir/cut.txt" || fail "the cut file's missing end line is not said"

# A file larger than any recording: refused by its size (a sparse file of 1 GiB, of which
# nothing is read), and a recording read with no more memory than it takes: both within
# 200 MB of address space, where reading 256 MiB would not fit. (Not under a sanitizer,
# which reserves far more address space of its own.)
truncate -s 1G "$dir/huge.rec"
if ldd "$replay" 2>/dev/null | grep -q "libasan\|libtsan"; then limit=unlimited; else limit=204800; fi
status=0
(ulimit -v "$limit" && exec "$replay" "$dir/huge.rec") >/dev/null 2>"$dir/huge.err" || status=$?
[ "$status" = 2 ] || fail "a file of 1 GiB gave status $status: $(cat "$dir/huge.err")"
grep -q "is larger than any recording (1073741824 bytes" "$dir/huge.err" || fail "$(cat "$dir/huge.err")"
(ulimit -v "$limit" && exec "$replay" "$dir/killed.rec") >"$dir/small.txt" 2>&1 ||
    fail "a recording of $(wc -c <"$dir/killed.rec") bytes did not replay within 200 MB: $(cat "$dir/small.txt")"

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
# Bytes that are not UTF-8 are shown escaped, never copied to the terminal.
awk 'NR == 40 { printf "0 \377\376 37\n"; next } { print }' "$dir/game.rec" >"$dir/bytes.rec"
status=0
"$replay" "$dir/bytes.rec" >/dev/null 2>"$dir/bytes.err" || status=$?
[ "$status" = 2 ] || fail "a line of bytes gave status $status"
grep -qF 'line 40: no input is called "\xff\xfe": "0 \xff\xfe 37"' "$dir/bytes.err" || fail "$(cat "$dir/bytes.err")"
LC_ALL=C grep -q "$(printf '\377')" "$dir/bytes.err" && fail "the bytes of the line were copied to stderr"

# A replay that diverges: status 1, the line named.
awk 'NR == 60 { print $1 " key-on about 32" } { print }' "$dir/game.rec" >"$dir/diverged.rec"
status=0
"$replay" "$dir/diverged.rec" >"$dir/diverged.txt" 2>&1 || status=$?
[ "$status" = 1 ] || fail "a divergence gave status $status"
grep -q "line 60: no about window is open" "$dir/diverged.txt" || fail "$(cat "$dir/diverged.txt")"
echo "ok"
