#!/bin/sh
# A replay in the window never takes the player's keys, under Xvfb and openbox with folders
# of the test's own: a run recorded while the settings window waited for a key (and was
# given F6 for Right, which the settings file keeps) is replayed at its own pace; while the
# replayed window waits for its key, the player's Left stops the replay instead of being
# taken as a binding; the game, handed over, says in a box that it is not kept, and plays
# on; the settings file is as it was before the replay. Skipped (exit 77) where Xvfb,
# openbox, xdotool or xprop are missing.
#
# Usage: replay_keys_test.sh <veldane executable> <folder for logs and screenshots>

game=$1
out=${2:-.}
wm=openbox
. "$(dirname "$0")/x_windows.sh"
begin_x_test replay_keys xprop
log="$out/replay_keys_$wm.game.log"
: >"$log"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" HOME="$work/home"
settings="$work/config/veldane/settings.json"
recording="$work/keys-recording.txt"

# Waits until the game's output holds $1.
says() {
    i=0
    until grep -q "$1" "$log"; do
        i=$((i + 1))
        [ $i -lt "$x_wait" ] || return 1
        sleep 0.1
    done
}
start() {
    "$game" --scale 1 "$@" >>"$log" 2>&1 &
    game_pid=$!
    main=$(window_named "Role Playing Game") || fail "no main window ($*)"
    focused "$main" || fail "the main window did not get the keyboard ($*)"
}

# 1. The recorded run: F3, Tab to the row of Right, Space, and F6 taken as its new key
# after a while; the window waits on a few seconds more (recorded: its keys and times, not
# the key it took), then closes, and so does the game.
start --record "$recording"
press F3
window=$(window_named "設定") || fail "no settings window after F3"
focused "$window" || fail "the settings window did not take the keyboard"
press_taken Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space
# The recorded window waits a while for its key, then takes F6, and waits on a few seconds
# more before it is closed: a long wait in the recording, for the replay below to stop in.
sleep 1
press_taken F6
remembers '"right":\[[^]]*"F6"' || fail "F6 was not remembered for Right: $(kept)"
sleep 4
press_taken Escape
window_gone "設定" || fail "Esc did not close the settings window"
press alt+F4
game_ends "closing the recorded run"
cp "$settings" "$work/settings-before"
cp "$recording" "$out/replay_keys_recording.txt"
# The recorded times (ms) of the window's opening (F3), of Space on the row of Right (the
# wait begins) and of Esc (the window closes: the wait ends, as the key it took is no
# input of the game's and so not in the recording).
opened=$(awk '$2 == "command" && $3 == "settings" { print $1; exit }' "$recording")
asked=$(awk '$2 == "key-on" && $3 == "settings" && $4 == "32" { print $1; exit }' "$recording")
closed=$(awk '$2 == "key-on" && $3 == "settings" && $4 == "86" { print $1; exit }' "$recording")
[ -n "$opened" ] && [ -n "$asked" ] && [ -n "$closed" ] || fail "the recording lacks the window's keys: $(cat "$recording")"
[ $((closed - asked)) -ge 3000 ] || fail "the recorded run waited for its key only $((closed - asked)) ms"

# 2. The replay at its own pace: once its settings window is up, the row of Right waits
# for the recorded run's key from the recorded Space to the recorded Esc. In the middle of
# that wait the player's Left stops the replay; it is no key for Right.
boxes=$(signs "box shown")
start --replay "$recording"
window=$(window_named "設定") || fail "the replay opened no settings window"
sleep "$(awk -v a="$opened" -v b="$asked" -v c="$closed" 'BEGIN { printf "%.2f", (b + (c - b) / 2 - a) / 1000 }')"
import -window root "$out/replay_keys_waiting.png" 2>/dev/null
press Left
says "the replay was stopped by the player" || fail "Left did not stop the replay"
# The hand-over says in a box (over the main window) that the game played on is not kept;
# Return answers it. Had it not come, Return would press the row of Right, which would then
# take the Esc below as its key instead of closing the window.
says "nothing of it is kept" || fail "no box at the hand-over"
wait_sign "box shown" "$boxes" "the box at the hand-over"
import -window root "$out/replay_keys_handed_over.png" 2>/dev/null
press_taken Return
# The game is the player's: the settings window closes with Esc, the game with Alt+F4.
focused "$window" || fail "the settings window did not get the keyboard back"
press Escape
window_gone "設定" || fail "Esc did not close the replayed settings window"
press alt+F4
game_ends "closing the game handed over from the replay"
grep -q "Right moved\|Left moved" "$log" && fail "a key was rebound during the replay"
cmp -s "$settings" "$work/settings-before" || fail "the replay changed the settings: $(kept)"
echo "PASS"
