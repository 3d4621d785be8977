#!/bin/sh
# The Windows game under Wine on an X desktop of its own (Xvfb and openbox), unpacked in a
# folder named ゲーム, in a Wine prefix of the test's own (kept in the build folder for the
# next run) whose user is named ユーザー, so that %APPDATA% has Japanese letters too: the
# first frame, a walk of two steps, a close from the window frame (Alt+F4), the save in
# %APPDATA%\veldane, a continue that answers the box and stands the hero where he was,
# and the end of the session (a logout), which saves. Skipped (exit 77) where Wine, Xvfb,
# openbox or xdotool are missing.
#
# Usage: wine_game_test.sh <Windows build folder> <folder for the screenshots> [<zip>]
# With the players' zip (scripts/windows/package.sh), the game is the zip's, unpacked;
# without it, the build folder's.

build=$1
out=${2:-.}
zip=$3
for tool in wine Xvfb openbox xdotool xwininfo; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool not installed"; exit 77; }
done

log=
fail() {
    echo "FAIL: $*"
    [ -f "$log" ] && { echo "the game's output:"; cat "$log"; }
    import -window root "$out/wine_game.fail.png" 2>/dev/null
    exit 1
}

. "$(dirname "$0")/../platform/x_windows.sh"
work=$(mktemp -d)
xvfb_pid= wm_pid= game_pid=
trap 'stop_desktop; wineserver -k 2>/dev/null; rm -rf "$work"' EXIT INT TERM
start_desktop 1280x1024 openbox "$out/wine_game_xvfb.log"
unset SDL_AUDIODRIVER SDL_VIDEODRIVER
export WINEDEBUG=-all

# Wine takes the user's name from USER; %APPDATA% is C:\users\ユーザー\AppData\Roaming.
export WINEPREFIX="$(cd "$build" && pwd)/wine-game-prefix" USER=ユーザー
if [ ! -d "$WINEPREFIX/drive_c/users/$USER" ]; then
    wineboot --init >"$out/wine_game_prefix.log" 2>&1 || fail "no Wine prefix"
fi
appdata="$WINEPREFIX/drive_c/users/$USER/AppData/Roaming"
[ -d "$appdata" ] || fail "no $appdata in the Wine prefix"
rm -rf "$appdata/veldane"
save="$appdata/veldane/save.json"

# The game as a player unpacks it, in a folder with Japanese letters in its name.
folder="$work/ゲーム"
mkdir -p "$folder"
if [ -n "$zip" ] && [ -f "$zip" ]; then
    echo "the game of $zip"
    command -v unzip >/dev/null 2>&1 || { echo "SKIP: unzip not installed"; exit 77; }
    unzip -q "$zip" -d "$work/unpacked" || fail "the zip could not be unpacked"
    mv "$work"/unpacked/*/* "$folder/"
else
    echo "the game of $build"
    cp "$build"/veldane.exe "$build"/*.dll "$build"/MAP.TXT "$folder/"
    cp -r "$build"/pictures "$build"/sound "$build"/locale "$build"/fonts "$folder/"
fi
log="$out/wine_game.log"
: >"$log"

start() {
    (cd "$folder" && exec wine ./veldane.exe "$@") >>"$log" 2>&1 &
    game_pid=$!
}
saved_row() {
    sed -n '/"hero"/,/}/p' "$save" | sed -n 's/.*"y": *\([0-9]*\).*/\1/p' | head -n 1
}
field() {
    main=$(window_named "Role Playing Game") || fail "no main window ($1)"
    xdotool windowactivate --sync "$main" >/dev/null 2>&1
    focused "$main" || fail "the main window does not have the keys ($1)"
}

# 1. The first start: no save, no box. Two steps down, then Alt+F4 on the window.
start
field "first start"
sleep 1
import -window root "$out/wine_game_first_frame.png" 2>/dev/null || echo "note: no screenshot taken"
press Down Down
sleep 1
press alt+F4
game_ends "closing the window"
[ -f "$save" ] || fail "no save in $appdata/veldane after closing the window"
[ "$(saved_row)" = 10 ] || fail "the save holds row $(saved_row), not 10"

# 2. The next start asks whether to continue; OK puts the hero back on row 10.
start
field "continue"
sleep 1
press Return
sleep 1
import -window root "$out/wine_game_continued.png" 2>/dev/null || echo "note: no screenshot taken"
press Down
sleep 1
press alt+F4
game_ends "closing the continued game"
[ "$(saved_row)" = 11 ] || fail "the continued game saved row $(saved_row), not 11"
# 3. The session ends (a logout): Windows asks every window with WM_QUERYENDSESSION and
# WM_ENDSESSION, which Wine's wineboot --end-session sends too. The game saves and ends.
start
field "before the end of the session"
sleep 1
press Return
sleep 1
press Down
sleep 1
wineboot --end-session >>"$log" 2>&1
game_ends "the end of the session"
[ "$(saved_row)" = 12 ] || fail "at the end of the session the save holds row $(saved_row), not 12"
echo "PASS"
