#!/usr/bin/env bash
# Takes the README's screenshots of the field, a battle and the status screen in one
# language, under Xvfb with a window manager, at display scale 2:
#   scripts/screenshots.sh LANG DISPLAY_NUMBER [BUILD_DIR]    e.g. scripts/screenshots.sh en 71
# writes docs/field-LANG.png, docs/battle-LANG.png and docs/status-LANG.png. The way to
# the first battle is the player bot's, replayed with xdotool on the same seed.
set -euo pipefail
cd "$(dirname "$0")/.."
lang=${1:?language}
display=:${2:?X display number}
build=${3:-build}
out=docs
tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
sleep 1
DISPLAY=$display openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 1

# The bot's keys up to its first battle, and two more to show the first blows.
"$build"/tools/autoplay/veldane-autoplay --seed 1 --lang "$lang" --print-keys --trace >"$tmp/keys"
awk '/field -> battle/ { print "space"; print "space"; exit } !/^\[/ { print }' "$tmp/keys" >"$tmp/to-battle"

# Starts the game, runs the given keys, and photographs its main window.
shoot() {
  local name=$1 keys=$2
  DISPLAY=$display "$build"/veldane --lang "$lang" --seed 1 --scale 2 --mute >/dev/null 2>&1 &
  local game=$!
  local window=""
  for _ in $(seq 50); do
    window=$(DISPLAY=$display xdotool search --name "Role Playing Game" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no game window" >&2; kill "$game"; exit 1; }
  sleep 0.5
  while read -r key; do
    case "$key" in
      sleep\ *) sleep "$(awk -v ms="${key#sleep }" 'BEGIN { print ms / 1000 }')" ;;
      *) DISPLAY=$display xdotool key --window "$window" "$key"; sleep 0.16 ;;
    esac
  done <"$keys"
  sleep 1
  DISPLAY=$display import -window "$window" "$out/$name-$lang.png"
  kill "$game"
  wait "$game" 2>/dev/null || true
  echo "wrote $out/$name-$lang.png"
}

: >"$tmp/none"
echo b >"$tmp/status"
shoot field "$tmp/none"
shoot status "$tmp/status"
shoot battle "$tmp/to-battle"
