#!/usr/bin/env bash
# Runs the tests that drive the whole game on an X desktop (every platform.* test) RUNS
# times (10 unless given) under the AddressSanitizer and UndefinedBehaviorSanitizer build,
# with every core kept busy by a loop of its own meanwhile, as a machine doing other work
# would; then prints, for each test, how often it passed. Run it after a change to the
# platform or to these tests, before stopping: a test that fails here fails in CI one day.
#
# Usage: scripts/stress-x-tests.sh [RUNS] [CTEST_REGEX]
# The logs of every run are kept in build-asan/stress/.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
pattern=${2:-'^platform\.'}

scripts/install-deps.sh --test
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"

busy=()
stop_busy() { ((${#busy[@]} == 0)) || kill "${busy[@]}" 2>/dev/null || true; }
trap stop_busy EXIT INT TERM
for _ in $(seq "$(nproc)"); do
  ( while :; do :; done ) &
  busy+=($!)
done

logs=build-asan/stress
rm -rf "$logs"
mkdir -p "$logs"
for run in $(seq "$runs"); do
  # One test at a time: the busy loops are the load, not the other tests.
  ctest --preset asan -R "$pattern" -j 1 --output-on-failure >"$logs/run-$run.log" 2>&1 || true
  echo "run $run of $runs: $(grep -c ' Passed ' "$logs/run-$run.log" || true) passed," \
       "$(grep -cE '\*\*\*Failed|\*\*\*Timeout|\*\*\*Exception' "$logs/run-$run.log" || true) failed"
done
stop_busy
busy=()

# "name passed/runs" for each test, from ctest's lines "  1/12 Test  #3: platform.x ...   Passed".
echo "passed of $runs runs, with $(nproc) busy loops:"
cat "$logs"/run-*.log | awk '/Test +#[0-9]+: / {
    name = $4
    if ($0 ~ / Passed /) passed[name]++
    else if ($0 ~ /Failed|Timeout|Exception|Not Run/) failed[name]++
    seen[name] = 1
  }
  END { for (n in seen) printf "  %-40s %d\n", n, passed[n] }' | sort
failures=$(cat "$logs"/run-*.log | grep -cE '\*\*\*Failed|\*\*\*Timeout|\*\*\*Exception' || true)
if [[ $failures -ne 0 ]]; then
  echo "$failures failed runs: see $logs/"
  exit 1
fi
