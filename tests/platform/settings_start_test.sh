#!/bin/sh
# The settings file as the program uses it, under the dummy drivers and with a settings
# folder of the test's own: --lang is remembered, --scale, --volume, --mute and
# --fullscreen are not, a seeded run leaves the file alone, and a
# spoilt file is moved aside and named while the game still starts (and, with
# --quit-after-first-frame, ends: the box about it does not hold the run up).
#
# Usage: settings_start_test.sh <veldane executable>

game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" HOME="$work/home"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
settings="$work/config/veldane/settings.json"

fail() {
    echo "FAIL: $*"
    [ -f "$work/err" ] && cat "$work/err"
    exit 1
}
run() {
    timeout 60 "$game" --quit-after-first-frame "$@" 2>"$work/err"
    code=$?
    [ $code -eq 0 ] || fail "veldane $* ended with status $code"
}

run --lang en
grep -q '"language": "en"' "$settings" || fail "--lang en was not remembered"
before=$(cat "$settings")
run
[ "$(cat "$settings")" = "$before" ] || fail "a start without --lang changed the settings"
run --seed 1 --lang ja
[ "$(cat "$settings")" = "$before" ] || fail "a seeded run wrote the settings"
run --lang ja
grep -q '"language": "ja"' "$settings" || fail "--lang ja was not remembered"
# The size, full screen and sound given on the command line hold for that run only.
before=$(cat "$settings")
run --scale 2 --volume 30 --mute --fullscreen
[ "$(cat "$settings")" = "$before" ] || fail "--scale, --volume, --mute or --fullscreen changed the settings"
run --lang en --scale 1 --volume 30 --mute
grep -q '"language": "en"' "$settings" || fail "--lang en was not remembered beside run-only options"
grep -q '"volume": 100' "$settings" && grep -q '"mute": false' "$settings" && grep -q '"scale": 0' "$settings" ||
    fail "run-only options were remembered with --lang"

echo '{"format": "veldane-settings", "version": 1, "language": "en' >"$settings"
run
kept=$(ls "$work/config/veldane/" | grep '^unreadable-settings-') || fail "the spoilt settings were not kept aside"
grep -q "$kept" "$work/err" || fail "the message does not name the file kept aside"
[ ! -e "$settings" ] || fail "the spoilt settings are still in place"
# A settings folder that cannot be made: the game plays on and says why it cannot remember.
: >"$work/a-file"
export XDG_CONFIG_HOME="$work/a-file"
run --lang en
grep -q "cannot be remembered" "$work/err" || fail "no word that the language cannot be remembered"
[ -f "$work/a-file" ] && [ ! -s "$work/a-file" ] || fail "the file in the folder's place was touched"
echo PASS
