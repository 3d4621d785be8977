#!/usr/bin/env bash
# Builds the Windows installer, veldane-<version>-windows-x64-setup.exe, beside the zip in
# the Windows build folder (build-windows/ by default), from the same files as the zip
# (scripts/windows/package.sh runs first), with Debian's NSIS (64-bit stub, so no 32-bit
# Wine is needed to run it).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows}
scripts/windows/package.sh "$build" >/dev/null
if ! command -v makensis >/dev/null; then
  sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends nsis >/dev/null
fi
version=$(sed -n 's/^project(veldane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
stage=$(cd "$build/zip/veldane-$version-windows-x64" && pwd)
out=$(cd "$build" && pwd)/veldane-$version-windows-x64-setup.exe
# The uninstaller's list of the installed files and folders, deepest first.
list=$(mktemp)
trap 'rm -f "$list"' EXIT
(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | sed 's|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
 cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r | sed 's|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|') >"$list"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$out" -DFILELIST="$list" \
  -DICON="$(cd "$build" && pwd)/packaging/veldane.ico" packaging/windows/veldane.nsi
echo "$out"
