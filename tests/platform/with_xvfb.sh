#!/bin/sh
# Runs a command with an Xvfb server of its own, named in VELDANE_X11_TEST_DISPLAY (not
# DISPLAY: the command decides what uses it). Skipped (exit 77) where Xvfb is missing.
#
# Usage: with_xvfb.sh <command> [arguments...]

command -v Xvfb >/dev/null 2>&1 || { echo "SKIP: Xvfb not installed"; exit 77; }
display=
n=250
while [ $n -lt 400 ]; do
    if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then
        display=:$n
        break
    fi
    n=$((n + 1))
done
[ -n "$display" ] || { echo "FAIL: no free X display number"; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null; wait 2>/dev/null' EXIT INT TERM
tries=0
until [ -e /tmp/.X11-unix/X${display#:} ]; do
    tries=$((tries + 1))
    [ $tries -lt 100 ] || { echo "FAIL: Xvfb did not start on $display"; exit 1; }
    sleep 0.1
done
sleep 0.2
VELDANE_X11_TEST_DISPLAY=$display "$@"
