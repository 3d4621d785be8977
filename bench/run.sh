#!/usr/bin/env bash
# Measures VELDANE and prints a table: CPU per field step and redraw, start-up against a
# bare SDL program, idle CPU on the field, and peak memory. Runs under its own Xvfb with a
# window manager. Usage: bench/run.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
scripts/install-deps.sh --test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELDANE_TESTS=OFF -DVELDANE_BENCH=ON >/dev/null
cmake --build "$build" --target veldane veldane_bench veldane_bare_window >/dev/null

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy

# 1. CPU per call.
# The recorded bot game has counters of its own: a table of its own (CSV wants the same
# columns in every row).
"$build/bench/veldane_bench" --benchmark_format=csv --benchmark_min_time=0.5 --benchmark_filter=-RecordedBotGame \
  2>/dev/null >"$build/bench.csv"
"$build/bench/veldane_bench" --benchmark_format=csv --benchmark_filter=RecordedBotGame 2>/dev/null \
  >"$build/bench-recording.csv"
step_us=$(awk -F, '/"FieldStep"/ {printf "%.2f", $4/1000}' "$build/bench.csv")
redraw_us=$(awk -F, '/FieldRedraw/ {printf "%.2f", $4/1000}' "$build/bench.csv")
save_text_us=$(awk -F, '/"SaveText"/ {printf "%.1f", $3/1000}' "$build/bench.csv")
save_read_us=$(awk -F, '/"SaveRead"/ {printf "%.1f", $3/1000}' "$build/bench.csv")
save_disk_ms=$(awk -F, '/"SaveToDisk"/ {printf "%.2f", $3}' "$build/bench.csv")
record_key_ns=$(awk -F, '/"RecordKey"/ {printf "%.0f", $4}' "$build/bench.csv")
step_recorded_us=$(awk -F, '/"FieldStepRecorded"/ {printf "%.2f", $4/1000}' "$build/bench.csv")
# The counters come after Google Benchmark's own columns: name them from the header.
record_kb_min=$(awk -F, 'NR == 1 {for (i = 1; i <= NF; i++) if ($i == "\"bytes_per_minute\"") c = i}
  /RecordedBotGame/ {printf "%.1f", $c/1024}' "$build/bench-recording.csv")

# 2. Start-up to the first presented frame: median of 15 runs each, the same run.
median_ms() {
  local times=()
  for _ in $(seq 15); do
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    times+=($(( (t1 - t0) / 1000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
}
bare_ms=$(median_ms "$build/bench/veldane_bare_window")
game_ms=$(median_ms "$build/veldane" --seed 1 --quit-after-first-frame)
ratio=$(awk -v g="$game_ms" -v b="$bare_ms" 'BEGIN {printf "%.2f", g/b}')

# 3. Idle CPU over 10 s on the field, and 4. peak resident memory.
"$build/veldane" --seed 1 >/dev/null 2>&1 &
game=$!
sleep 3
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
sleep 10
t1=$(ticks)
idle=$(awk -v a="$t0" -v b="$t1" -v hz="$hz" 'BEGIN {printf "%.2f", (b - a) / hz / 10 * 100}')
peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$game/status")
peak_mb=$(awk -v k="$peak_kb" 'BEGIN {printf "%.1f", k/1024}')
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true

verdict() { awk -v v="$1" -v t="$2" 'BEGIN {print (v <= t) ? "met" : "MISSED"}'; }
printf '| measure | result | target | |\n|---|---|---|---|\n'
printf '| field step (key handler through DrawView), CPU | %s µs | < 50 µs | %s |\n' "$step_us" "$(verdict "$step_us" 50)"
printf '| full view redraw, CPU | %s µs | — | |\n' "$redraw_us"
printf '| save text of a game under way | %s µs | < 1000 µs | %s |\n' "$save_text_us" "$(verdict "$save_text_us" 1000)"
printf '| reading a save back | %s µs | — | |\n' "$save_read_us"
printf '| one save to disk (write, flush, rename), wall time | %s ms | < 5 ms | %s |\n' "$save_disk_ms" "$(verdict "$save_disk_ms" 5)"
printf '| start-up to first frame | %s ms (bare SDL window: %s ms, ratio %s) | ≤ 1.5 × bare | %s |\n' \
  "$game_ms" "$bare_ms" "$ratio" "$(verdict "$ratio" 1.5)"
printf '| idle CPU on the field, 10 s | %s %% | < 0.5 %% | %s |\n' "$idle" "$(verdict "$idle" 0.5)"
printf '| peak resident memory | %s MB | < 60 MB | %s |\n' "$peak_mb" "$(verdict "$peak_mb" 60)"
printf '| recording a key press, CPU | %s ns | — | |\n' "$record_key_ns"
printf '| field step with the recording on, CPU | %s µs | — | |\n' "$step_recorded_us"
printf '| recording size per minute of play (bot, seed 1) | %s KB | — | |\n' "$record_kb_min"
