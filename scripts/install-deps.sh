#!/usr/bin/env bash
# Installs the Debian 12 packages VELDANE needs to build, run, test and package
# (no option: build and run; --test: also the tests; --package: also the Debian package).
# Safe to run again: apt-get skips what is already there. Works as root or through sudo.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libfontconfig-dev libunibreak-dev libx11-dev libasound2-dev nlohmann-json3-dev
  fonts-ipafont-gothic fonts-liberation2
)
# The Debian package (scripts/package.sh): CPack reads the binary's library dependencies
# with dpkg-shlibdeps, which needs file to tell the binary apart.
package_tools=(dpkg-dev file)
if [[ "${1:-}" == "--package" ]]; then
  packages+=("${package_tools[@]}")
fi
if [[ "${1:-}" == "--test" ]]; then
  # Tests: GoogleTest, benchmarks, a virtual display with a window manager, key presses,
  # screenshots, clang for the fuzzing target, and the package test's builder and checkers.
  packages+=(googletest libgtest-dev libbenchmark-dev xvfb xauth xfonts-base openbox icewm x11-utils xdotool
             imagemagick clang libclang-rt-14-dev "${package_tools[@]}" lintian desktop-file-utils appstream)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Please run as root or install sudo: missing packages: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
