#!/bin/sh
# The settings window end to end under Xvfb and openbox, with folders of the test's own: it
# opens with F3 and from the menu bar (F10, then S), takes the keyboard while it is open,
# lowers the volume and gives the status screen a new key (F5), closes with Esc; from the
# menu bar it switches the language to English, and every window follows at once. A new
# start of the game finds all three remembered: the settings file holds them, the game is
# in English and F5 opens the status screen. Skipped (exit 77) where Xvfb, openbox or xdotool are missing.
#
# Usage: settings_window_test.sh <veldane executable> <folder for logs and screenshots>

game=$1
out=${2:-.}
wm=openbox
. "$(dirname "$0")/x_windows.sh"
begin_x_test settings_window xprop
log="$out/settings_window_$wm.game.log"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" HOME="$work/home"
settings="$work/config/veldane/settings.json"

start() {
    "$game" "$@" >>"$log" 2>&1 &
    game_pid=$!
    main=$(window_named "Role Playing Game") || fail "no main window"
    focused "$main" || fail "the main window did not get the keyboard at the start"
}

start
press F3
window=$(window_named "設定") || fail "no settings window after F3"
focused "$window" || fail "the settings window did not take the keyboard"
# The volume: Down to its row, Left lowers it by ten.
press Down Left
remembers '"volume":90' || fail "the lower volume was not remembered: $(kept)"
# The status screen's key: Tab on to its row (the fourteenth button after the volume's),
# Space waits for the new key, F5 is it.
press Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space F5
remembers '"status":\["B","F5"' || fail "F5 was not remembered for the status screen: $(kept)"
import -window root "$out/settings_window_$wm.png" 2>/dev/null
press Escape
window_gone "設定" || fail "Esc did not close the settings window"
focused "$main" || fail "the main window did not get the keyboard back"

# From the menu bar: F10, then the access letter S.
press F10 s
window=$(window_named "設定") || fail "no settings window from the menu bar"
focused "$window" || fail "the settings window from the menu bar did not take the keyboard"
# The language, the first row: Space switches it, and the window's own title follows.
press space
remembers '"language":"en"' || fail "English was not remembered: $(kept)"
window_named "Settings" >/dev/null || fail "the settings window's title did not change to English"
press v
window_gone "Settings" || fail "V did not close the settings window"
focused "$main" || fail "the main window did not get the keyboard back after V"
press F5
window_named "Status" >/dev/null || fail "F5 did not open the status screen, in English"
press v
window_named "Role Playing Game" >/dev/null || fail "the field did not come back"
xdotool windowactivate --sync "$main" >/dev/null 2>&1
press alt+F4
game_ends "its main window was closed"

# The next start: the same keys, volume and language. A new game, so that no question about the
# save holds it up.
start --new-game
kept | grep -q '"volume":90' || fail "the volume was not kept for the next start: $(kept)"
press F5
window_named "Status" >/dev/null || fail "F5 did not open the status screen, in English, after the restart"
press v
window_named "Role Playing Game" >/dev/null || fail "the field did not come back after the restart"
press F3
window_named "Settings" >/dev/null || fail "no settings window, in English, after the restart"
press Escape
window_gone "Settings" || fail "Esc did not close the settings window after the restart"
xdotool windowactivate --sync "$main" >/dev/null 2>&1
press alt+F4
game_ends "its main window was closed after the restart"
echo PASS
