#!/bin/sh
# The Windows installer under Wine, in the game test's Wine prefix (user ユーザー): a silent
# install puts the game in %LOCALAPPDATA%\Programs\VELDANE with a Start-menu entry and an
# entry in the installed programs; the installed game starts; the silent uninstall takes
# all of that away again and leaves the player's saves in %APPDATA%\veldane alone.
# Skipped (exit 77) without Wine or without the installer (scripts/windows/installer.sh).
#
# Usage: wine_installer_test.sh <Windows build folder> <installer>

build=$1
setup=$2
command -v wine >/dev/null 2>&1 || { echo "SKIP: wine not installed"; exit 77; }
[ -f "$setup" ] || { echo "SKIP: no installer (scripts/windows/installer.sh makes it)"; exit 77; }
fail() {
    echo "FAIL: $*"
    exit 1
}
export WINEDEBUG=-all WINEPREFIX="$(cd "$build" && pwd)/wine-game-prefix" USER=ユーザー
if [ ! -d "$WINEPREFIX/drive_c/users/$USER" ]; then
    wineboot --init >/dev/null 2>&1 || fail "no Wine prefix"
fi
trap 'wineserver -k 2>/dev/null' EXIT
profile="$WINEPREFIX/drive_c/users/$USER"
installed="$profile/AppData/Local/Programs/VELDANE"
menu="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/VELDANE"
saves="$profile/AppData/Roaming/veldane"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VELDANE'

mkdir -p "$saves"
echo "a player's save" >"$saves/save.json"

wine "$setup" /S || fail "the installer failed"
wineserver -w
[ -f "$installed/veldane.exe" ] || fail "no veldane.exe in $installed"
[ -f "$installed/fonts/ipag.ttf" ] || fail "no fonts in $installed"
[ -f "$menu/VELDANE.lnk" ] || fail "no Start-menu entry"
wine reg query "$key" >/dev/null 2>&1 || fail "not among the installed programs"
version=$(wine "$installed/veldane.exe" --version 2>/dev/null | tr -d '\r')
case "$version" in "VELDANE "*) ;; *) fail "the installed game said \"$version\" to --version" ;; esac

wine "$installed/uninstall.exe" /S || fail "the uninstaller failed"
wineserver -w
[ ! -e "$installed" ] || fail "$installed is still there: $(ls "$installed")"
[ ! -e "$menu" ] || fail "the Start-menu entry is still there"
! wine reg query "$key" >/dev/null 2>&1 || fail "still among the installed programs"
[ "$(cat "$saves/save.json")" = "a player's save" ] || fail "the uninstaller touched the saves"
rm -rf "$saves"
echo "PASS"
