#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test: once in a normal
# build and once more under AddressSanitizer and UndefinedBehaviorSanitizer, after giving
# the map, save, catalogue and recording fuzzers a short run that is the same every time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
jobs=$(nproc)

# The translations first: msgfmt's own check and statistics for every language (CTest's
# po.catalogues test fails on any untranslated or fuzzy message).
for po in po/*.po; do
  echo "$po: $(msgfmt --check --statistics -o /dev/null "$po" 2>&1)"
done

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"

# The map, save, catalogue and recording fuzzers (clang), built and run over the kept inputs (and the shipped
# map), then for a fixed number of new inputs from a fixed seed, so every run tries the
# same ones.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp assets/MAP.TXT "$corpus/"
build-fuzz/fuzz/veldane_map_fuzz -seed=1 -runs=3000 -max_len=50000 -artifact_prefix=build-fuzz/ \
  "$corpus" fuzz/regressions
# The save reader likewise, from the kept saves.
save_corpus=$(mktemp -d)
trap 'rm -rf "$corpus" "$save_corpus"' EXIT
build-fuzz/fuzz/veldane_save_fuzz -seed=1 -runs=3000 -max_len=8192 -artifact_prefix=build-fuzz/ \
  "$save_corpus" fuzz/save_regressions
# The message catalogue reader likewise, from the kept catalogues and the shipped English one.
mo_corpus=$(mktemp -d)
trap 'rm -rf "$corpus" "$save_corpus" "$mo_corpus"' EXIT
cp build-fuzz/locale/en/LC_MESSAGES/veldane.mo "$mo_corpus/en.mo"
build-fuzz/fuzz/veldane_mo_fuzz -seed=1 -runs=3000 -max_len=65536 -artifact_prefix=build-fuzz/ \
  "$mo_corpus" fuzz/mo_regressions
# Recordings likewise, from the kept ones (a whole game's start, a continued save, cut and
# refused files); those that read are replayed on the headless game.
recording_corpus=$(mktemp -d)
trap 'rm -rf "$corpus" "$save_corpus" "$mo_corpus" "$recording_corpus"' EXIT
build-fuzz/fuzz/veldane_recording_fuzz -seed=1 -runs=3000 -max_len=16384 -artifact_prefix=build-fuzz/ \
  "$recording_corpus" fuzz/recording_regressions

# The same suite once more under AddressSanitizer and UndefinedBehaviorSanitizer: the
# "asan" preset of CMakePresets.json (build-asan; leaks detected, undefined behaviour fatal).
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

# The Windows build: cross-compiled here (the libraries from Debian's source packages,
# built once and cached in /var/cache/veldane-windows) and tested under Wine: the
# GoogleTest programs but for the tests of POSIX and X11, the player bot to the ending,
# and the game itself on Xvfb from a folder named in Japanese, saving to %APPDATA% and
# continuing (the players' zip, made first), and the installer installed, started and
# uninstalled. Skipped with a message where the cross compilers or Wine cannot be had.
windows_status=0
scripts/windows/package.sh build-windows || windows_status=$?
if [[ $windows_status -eq 2 ]]; then
  echo "SKIP: the Windows build (the mingw-w64 compilers or Wine could not be installed)"
elif [[ $windows_status -ne 0 ]]; then
  exit "$windows_status"
else
  # The installer too (NSIS); without it its test is skipped.
  scripts/windows/installer.sh build-windows >/dev/null || echo "note: the Windows installer could not be built"
  ctest --test-dir build-windows --output-on-failure -j "$jobs"
fi
