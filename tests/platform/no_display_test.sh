#!/bin/sh
# With no display at all, the game ends with status 1 and says so in one line of its own:
# no library's complaint (SDL's Wayland probe about XDG_RUNTIME_DIR) comes before it.
#
# Usage: no_display_test.sh <veldane executable>

err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER "$1" --seed 1 2>&1 >/dev/null)
code=$?
[ $code -eq 1 ] || { echo "FAIL: status $code with no display"; exit 1; }
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || { echo "FAIL: more than the game's own line on stderr:"; echo "$err"; exit 1; }
case $err in
    "veldane: No display found"*) echo PASS ;;
    *) echo "FAIL: unexpected message: $err"; exit 1 ;;
esac
