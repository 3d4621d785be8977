#!/usr/bin/env bash
# Installs what VELDANE needs, builds it and starts the game. Options go to the game,
# for example: scripts/play.sh --scale 2
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELDANE_TESTS=OFF >/dev/null
cmake --build build --target veldane
exec build/veldane "$@"
