#!/bin/sh
# The main window as the settings file remembers it, under a real X server with no window
# manager: a remembered scale and full screen are what the game starts with; --scale and
# --fullscreen hold for their run only and leave the file as it was. A seeded run reads no
# settings: the largest scale that fits.
# Skipped (exit 77) where Xvfb, xdotool or xwininfo are missing.
#
# Usage: remembered_window_test.sh <veldane executable> <folder for logs and screenshots>

game=$1
out=${2:-.}
wm=none
. "$(dirname "$0")/x_windows.sh"
begin_x_test remembered_window
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
settings="$work/config/veldane/settings.json"
mkdir -p "$work/config/veldane"
log="$out/remembered_window.game.log"

# The size "w h" of the main window of a run with these options, which then ends.
size_of_run() {
    "$game" --mute "$@" >"$log" 2>&1 &
    game_pid=$!
    main=$(window_named "Role Playing Game") || fail "no main window with $*"
    drawn
    size=$(xwininfo -id "$main" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w, h}')
    kill -TERM "$game_pid"
    game_ends "SIGTERM with $*"
    echo "$size"
}

# The main screen is 440 x 280 pixels at scale 1; by default the game takes scale 2 on the
# 1600 x 1000 desktop (the largest that fits comfortably).
echo '{"format": "veldane-settings", "version": 3, "scale": 1}' >"$settings"
before=$(cat "$settings")
[ "$(size_of_run)" = "440 280" ] || fail "the remembered scale 1 was not used"
s2=$(size_of_run --scale 2)
[ "$s2" = "880 560" ] || fail "--scale 2 did not hold for its run: $s2"
[ "$(cat "$settings")" = "$before" ] || fail "--scale changed the settings"
[ "$(size_of_run)" = "440 280" ] || fail "the remembered scale did not come back after --scale"
seeded=$(size_of_run --seed 1)
[ "$seeded" = "880 560" ] || fail "a seeded run started at $seeded, not with the default scale"

echo '{"format": "veldane-settings", "version": 3, "scale": 1, "fullscreen": true}' >"$settings"
[ "$(size_of_run)" = "$(xdotool getdisplaygeometry)" ] || fail "the remembered full screen was not used"
echo '{"format": "veldane-settings", "version": 3, "scale": 1}' >"$settings"
before=$(cat "$settings")
[ "$(size_of_run --fullscreen)" = "$(xdotool getdisplaygeometry)" ] || fail "--fullscreen did not hold for its run"
[ "$(cat "$settings")" = "$before" ] || fail "--fullscreen changed the settings"
echo PASS
