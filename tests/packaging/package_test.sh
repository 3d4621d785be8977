#!/bin/sh
# Builds the Debian package with scripts/package.sh in a build folder of its own, unpacks it
# into a temporary root (nothing is installed on the system) and starts the unpacked game under
# SDL's dummy drivers: the game must find its data in usr/share/games/veldane from
# usr/games. Then checks the package's contents and, where the tools are installed, the
# desktop entry, the AppStream metadata and lintian's verdict.
#   package_test.sh SOURCE-DIR PACKAGE-BUILD-DIR
# The package's build folder is kept between runs, so a second run only rebuilds what
# changed (Ninja tracks every dependency; the configure step runs each time).
# Exit 77 (skipped) where the package cannot be built: no dpkg-deb, dpkg-shlibdeps or file.
set -eu
src=$1
build=$2
for tool in dpkg-deb dpkg-shlibdeps file cpack; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/install-deps.sh --test)"; exit 77; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# One build of the game only, two jobs: this test runs beside the others.
VELDANE_JOBS=2 "$src/scripts/package.sh" "$build" >"$tmp/package.log" 2>&1 ||
  { cat "$tmp/package.log"; fail "scripts/package.sh failed"; }
deb=$(ls "$build"/veldane_*.deb)
echo "built $(basename "$deb")"

root=$tmp/root
dpkg-deb -x "$deb" "$root"
for f in usr/games/veldane usr/share/games/veldane/MAP.TXT usr/share/games/veldane/sound \
         usr/share/games/veldane/pictures/tile00.png usr/share/games/veldane/pictures/monsters/monster00.png \
         usr/share/games/veldane/locale/en/LC_MESSAGES/veldane.mo \
         usr/share/applications/veldane.desktop usr/share/metainfo/io.github.veldane.veldane.metainfo.xml \
         usr/share/man/man6/veldane.6.gz usr/share/doc/veldane/copyright usr/share/doc/veldane/changelog.Debian.gz \
         usr/share/icons/hicolor/16x16/apps/veldane.png usr/share/icons/hicolor/32x32/apps/veldane.png \
         usr/share/icons/hicolor/48x48/apps/veldane.png usr/share/icons/hicolor/64x64/apps/veldane.png \
         usr/share/icons/hicolor/128x128/apps/veldane.png usr/share/icons/hicolor/256x256/apps/veldane.png; do
  [ -e "$root/$f" ] || fail "the package has no /$f"
done
[ -x "$root/usr/games/veldane" ] || fail "/usr/games/veldane is not executable"
file "$root/usr/games/veldane" | grep -q "stripped" && ! file "$root/usr/games/veldane" | grep -q "not stripped" ||
  fail "/usr/games/veldane is not stripped"

# The dependencies are read from the binary: SDL's libraries with their lowest versions.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for want in "libsdl2-2.0-0 (>=" "libsdl2-ttf-2.0-0 (>=" "libc6 (>=" fonts-ipafont-gothic; do
  case "$depends" in *"$want"*) ;; *) fail "Depends lacks $want" ;; esac
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in the games section"

# The unpacked game starts and ends after its first frame, without a display or a sound
# card, and writes nothing outside the temporary folder.
mkdir -p "$tmp/home"
HOME=$tmp/home XDG_DATA_HOME=$tmp/home/data XDG_STATE_HOME=$tmp/home/state SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$root/usr/games/veldane" --quit-after-first-frame || fail "the unpacked game did not start (status $?)"
"$root/usr/games/veldane" --version | grep -q "VELDANE" || fail "--version does not name the game"

if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$root/usr/share/applications/veldane.desktop") || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
else
  echo "not checked: desktop-file-validate is not installed"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/io.github.veldane.veldane.metainfo.xml" ||
    fail "appstreamcli validate"
else
  echo "not checked: appstreamcli is not installed"
fi
if command -v lintian >/dev/null; then
  lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"
else
  echo "not checked: lintian is not installed"
fi
echo "package test passed"
