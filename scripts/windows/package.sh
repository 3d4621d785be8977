#!/usr/bin/env bash
# Builds the Windows package for players: veldane-<version>-windows-x64.zip in the Windows
# build folder (build-windows/ by default), a folder holding the game, the DLLs of its
# libraries, its data, the fonts and every licence, that runs where it is unpacked.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows}
deps=${VELDANE_WINDOWS_DEPS:-/var/cache/veldane-windows}
scripts/windows/build.sh "$build"
version=$(sed -n 's/^project(veldane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=veldane-$version-windows-x64
stage=$build/zip/$name
rm -rf "$build/zip" "$build/$name.zip"
mkdir -p "$stage/licences"

cp "$build/veldane.exe" "$build"/*.dll "$stage/"
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll
cp -r "$build/MAP.TXT" "$build/pictures" "$build/sound" "$build/locale" "$build/fonts" "$stage/"
cp packaging/windows/README.txt "$stage/README.txt"

# The licences: the game's own, and each library's from its Debian source package.
licence() {  # licence NAME FILE
  [[ -f "$2" ]] || { echo "package: licence $2 is missing" >&2; exit 1; }
  cp "$2" "$stage/licences/$1.txt"
}
src() { find "$deps/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }
licence VELDANE packaging/copyright
licence SDL2 "$(src libsdl2)/LICENSE.txt"
licence SDL2_image "$(src libsdl2-image)/LICENSE.txt"
licence SDL2_mixer "$(src libsdl2-mixer)/LICENSE.txt"
licence SDL2_ttf "$(src libsdl2-ttf)/LICENSE.txt"
licence FreeType "$(src freetype)/docs/FTL.TXT"
licence HarfBuzz "$(src harfbuzz)/COPYING"
licence libunibreak "$deps/src/libunibreak/LICENCE"
licence winpthreads /usr/share/doc/mingw-w64-common/copyright

# The same bytes for the same files: no extra attributes, files in name order.
(cd "$build/zip" && find "$name" -type f | LC_ALL=C sort | zip -q -X -@ "../$name.zip")
echo "$build/$name.zip"
