#!/usr/bin/env bash
# Cross-builds VELDANE for 64-bit Windows on Debian: the game, its tests and the player bot,
# in build-windows/ (or the folder given). The libraries come from scripts/windows/build-deps.sh
# (built once, then reused from VELDANE_WINDOWS_DEPS). Every program in the build folder runs
# there under Wine: wine build-windows/veldane.exe.
# Exit status 2: the cross compilers or Wine cannot be had on this machine.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows}
scripts/windows/build-deps.sh
export VELDANE_WINDOWS_DEPS=${VELDANE_WINDOWS_DEPS:-/var/cache/veldane-windows}
if command -v ccache >/dev/null; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
# -O2 as the Linux build: at -O3, mingw's GCC 12 warns falsely (-Wrestrict) inside
# std::string for the player bot.
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DVELDANE_WINDOWS_DEPS="$VELDANE_WINDOWS_DEPS" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
