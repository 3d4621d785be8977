#!/usr/bin/env bash
# Builds the Debian package of VELDANE from this tree: a Release build laid out as a
# Debian game (/usr/games/veldane, data in /usr/share/games/veldane), packed by CPack with
# its library dependencies read from the binary, built with Debian's hardening flags.
# Prints the path of the .deb.
#   scripts/package.sh [build-folder]        (default: build-deb)
# Install it with: sudo apt install ./build-deb/veldane_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-deb}
scripts/install-deps.sh --package
# Debian's hardening flags as dpkg-buildflags gives them to Debian packages, all of them:
# stack protector, fortified functions, read-only relocations bound at start.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELDANE_TESTS=OFF \
  -DVELDANE_DEBIAN_LAYOUT=ON -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" -j "${VELDANE_JOBS:-$(nproc)}"
rm -f "$build"/veldane_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/veldane_*.deb
