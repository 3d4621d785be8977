#!/bin/sh
# Runs a command with an Xvfb server of its own, named in VELDANE_X11_TEST_DISPLAY (not
# DISPLAY: the command decides what uses it). Skipped (exit 77) where Xvfb is missing.
#
# Usage: with_xvfb.sh <command> [arguments...]

command -v Xvfb >/dev/null 2>&1 || { echo "SKIP: Xvfb not installed"; exit 77; }
# Xvfb picks a free display number itself and writes it to a file: no race with other
# tests starting their own servers at the same moment.
numfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$numfile" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null; wait 2>/dev/null; rm -f "$numfile"' EXIT INT TERM
tries=0
until [ -s "$numfile" ]; do
    tries=$((tries + 1))
    [ $tries -lt 100 ] || { echo "FAIL: Xvfb did not start"; exit 1; }
    sleep 0.1
done
display=:$(cat "$numfile")
# No D-Bus session bus: one launched by libdbus through the X server can hang SDL's
# start-up; a bus that is plainly not there fails at once (see x_windows.sh).
DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/veldane-tests/bus" VELDANE_X11_TEST_DISPLAY=$display "$@"
