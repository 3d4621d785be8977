#!/usr/bin/env bash
# Builds, once, the libraries the Windows build of VELDANE links against, from Debian's own
# source packages, with the mingw-w64 cross compilers: SDL2, SDL2_image (PNG through its
# built-in decoder), SDL2_mixer (WAVE only), SDL2_ttf with HarfBuzz, FreeType, HarfBuzz,
# libunibreak (from the efl source package, which carries a copy), nlohmann-json and
# GoogleTest. Installs the cross compilers and Wine first.
#
# Everything goes into one cache folder, VELDANE_WINDOWS_DEPS (default
# /var/cache/veldane-windows): src/ (the source packages), build/ and prefix/ (what the
# game's build uses through cmake/mingw-w64.cmake). A library already built is kept, so a
# second run takes seconds; delete the folder to start again.
#
# Exit status 0: the prefix is complete. 2: the toolchain, Wine or the sources cannot be
# had on this machine (scripts/test.sh then skips the Windows part).
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
deps=${VELDANE_WINDOWS_DEPS:-/var/cache/veldane-windows}
prefix=$deps/prefix
jobs=${JOBS:-$(nproc)}
toolchain=$repo/cmake/mingw-w64.cmake
# Raise this when a recipe below changes, so every cached library is built again.
recipe=1

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "build-deps: needs root or sudo to install packages" >&2; exit 2; }
  sudo=(sudo)
fi

# The cross compilers with POSIX threads, the resource compiler, Wine to run what they build,
# dpkg-dev for apt-get source, the fonts the Windows build ships, ImageMagick for its icon,
# and zip and unzip for the players' zip.
packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
          wine wine64 dpkg-dev cmake ninja-build pkg-config xz-utils zip unzip imagemagick
          fonts-ipafont-gothic fonts-liberation2 fonts-dotgothic16)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "build-deps: installing ${missing[*]}"
  { "${sudo[@]}" apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; } ||
    { echo "build-deps: could not install ${missing[*]}" >&2; exit 2; }
fi

# Debian's source packages: a sources file of our own for bookworm main's deb-src.
src_list=/etc/apt/sources.list.d/veldane-windows-src.sources
if ! grep -qs "deb-src" "$src_list"; then
  "${sudo[@]}" tee "$src_list" >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  "${sudo[@]}" apt-get update -qq || { echo "build-deps: apt-get update failed" >&2; exit 2; }
fi

mkdir -p "$deps/src" "$deps/build" "$prefix"
# fetch PACKAGE: the unpacked source folder of a Debian source package (fetched once).
fetch() {
  local dir
  dir=$(find "$deps/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1)
  if [[ -z "$dir" ]]; then
    (cd "$deps/src" && apt-get source -qq "$1" >/dev/null 2>"$deps/src/$1.log") ||
      { echo "build-deps: apt-get source $1 failed (see $deps/src/$1.log)" >&2; exit 2; }
    dir=$(find "$deps/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1)
  fi
  echo "$dir"
}
# cmake_lib NAME SOURCE_DIR OPTIONS...: configure, build and install one library, unless built.
cmake_lib() {
  local name=$1 dir=$2
  shift 2
  local stamp=$prefix/.built-$name-$recipe
  [[ -e "$stamp" ]] && return 0
  echo "build-deps: building $name"
  local start=$SECONDS
  rm -rf "$deps/build/$name"
  cmake -S "$dir" -B "$deps/build/$name" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DVELDANE_WINDOWS_DEPS="$deps" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    "$@" >"$deps/build/$name.log" 2>&1 &&
  cmake --build "$deps/build/$name" -j "$jobs" >>"$deps/build/$name.log" 2>&1 &&
  cmake --install "$deps/build/$name" >>"$deps/build/$name.log" 2>&1 ||
    { echo "build-deps: $name failed, see $deps/build/$name.log" >&2; tail -20 "$deps/build/$name.log" >&2; exit 1; }
  touch "$stamp"
  echo "build-deps: $name built in $((SECONDS - start)) s"
}

export CMAKE_C_COMPILER_LAUNCHER= CMAKE_CXX_COMPILER_LAUNCHER=
if command -v ccache >/dev/null; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi

cmake_lib sdl2 "$(fetch libsdl2)" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF

cmake_lib freetype "$(fetch freetype)" -DBUILD_SHARED_LIBS=ON -DFT_DISABLE_ZLIB=ON \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

cmake_lib harfbuzz "$(fetch harfbuzz)" -DBUILD_SHARED_LIBS=ON -DHB_HAVE_FREETYPE=ON \
  -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF

# SDL2_ttf with HarfBuzz: without it, bold Japanese text measures wider than on Linux and
# the status line wraps differently.
cmake_lib sdl2_ttf "$(fetch libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF

# SDL2_image with its built-in PNG decoder (no libpng). Its installed CMake file still asks
# for libpng in that case; the copy in the build tree is told not to.
image_src=$(fetch libsdl2-image)
sed -i 's/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED AND NOT TARGET PNG::PNG)/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED AND NOT SDL2IMAGE_BACKEND_STB AND NOT TARGET PNG::PNG)/' \
  "$image_src/SDL2_imageConfig.cmake.in"
sed -i 's/if(SDL2IMAGE_JPG AND NOT SDL2IMAGE_VENDORED AND NOT TARGET JPEG::JPEG)/if(SDL2IMAGE_JPG AND NOT SDL2IMAGE_VENDORED AND NOT SDL2IMAGE_BACKEND_STB AND NOT TARGET JPEG::JPEG)/' \
  "$image_src/SDL2_imageConfig.cmake.in"
cmake_lib sdl2_image "$image_src" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_BACKEND_WIC=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_PNG=ON

# SDL2_mixer with WAVE only: the game's sounds are WAVE files.
cmake_lib sdl2_mixer "$(fetch libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=

cmake_lib nlohmann_json "$(fetch nlohmann-json3)" -DJSON_BuildTests=OFF -DJSON_Install=ON

cmake_lib googletest "$(fetch googletest)" -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON

# libunibreak: Debian's own source tarball cannot be fetched, but the efl source package
# carries libunibreak 4.2 (src/static_libs/libunibreak). Only those files are unpacked and
# built into a static library with a pkg-config file, as libunibreak-dev provides.
if [[ ! -e "$prefix/.built-libunibreak-$recipe" ]]; then
  echo "build-deps: building libunibreak (from the efl source package)"
  ub=$deps/src/libunibreak
  if [[ ! -e "$ub/linebreak.h" ]]; then
    (cd "$deps/src" && apt-get source --download-only -qq efl >/dev/null 2>"$deps/src/efl.log") ||
      { echo "build-deps: apt-get source efl failed (see $deps/src/efl.log)" >&2; exit 2; }
    tarball=$(ls "$deps"/src/efl_*.orig.tar.* | head -n1)
    rm -rf "$deps/src/efl-unpack" && mkdir -p "$deps/src/efl-unpack" "$ub"
    tar -xf "$tarball" -C "$deps/src/efl-unpack" --wildcards '*/src/static_libs/libunibreak/*'
    cp "$deps"/src/efl-unpack/*/src/static_libs/libunibreak/* "$ub/"
    rm -rf "$deps/src/efl-unpack"
  fi
  cat >"$ub/CMakeLists.txt" <<'UNIBREAK'
cmake_minimum_required(VERSION 3.13)
project(libunibreak VERSION 4.2 LANGUAGES C)
# The sources efl builds (the *data.c tables but linebreakdata.c are included by the others).
add_library(unibreak STATIC unibreakbase.c unibreakdef.c linebreak.c linebreakdata.c linebreakdef.c
  wordbreak.c graphemebreak.c emojidef.c)
install(TARGETS unibreak ARCHIVE DESTINATION lib)
install(FILES linebreak.h linebreakdef.h wordbreak.h graphemebreak.h unibreakbase.h unibreakdef.h
        DESTINATION include OPTIONAL)
file(WRITE ${CMAKE_BINARY_DIR}/libunibreak.pc
"prefix=${CMAKE_INSTALL_PREFIX}\nlibdir=\${prefix}/lib\nincludedir=\${prefix}/include\n\nName: libunibreak\nDescription: line and word breaking\nVersion: 4.2\nLibs: -L\${libdir} -lunibreak\nCflags: -I\${includedir}\n")
install(FILES ${CMAKE_BINARY_DIR}/libunibreak.pc DESTINATION lib/pkgconfig)
UNIBREAK
  cmake_lib libunibreak "$ub"
fi

# The threads runtime every program needs beside it.
cp -u /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$prefix/bin/"
echo "build-deps: libraries ready in $prefix"
