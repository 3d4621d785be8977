#!/bin/sh
# The program started on spoilt or missing data files of its own, or with no folder for the
# player's files, under the dummy drivers:
# a copy of the game in a folder of the test's own with its data beside it, one file spoilt
# at a time. The game must start, say what is wrong in a box (with --quit-after-first-frame
# each box is shown for a moment and its text written to stderr) and end normally.
#
# Usage: data_files_start_test.sh <veldane executable> <build folder>

game=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" HOME="$work/home"

fail() {
    echo "FAIL: $*"
    [ -f "$work/err" ] && cat "$work/err"
    exit 1
}
# A fresh copy of the game and its data in $work/game.
install_game() {
    rm -rf "$work/game"
    mkdir -p "$work/game/locale/en/LC_MESSAGES"
    cp "$game" "$work/game/veldane"
    cp "$build/MAP.TXT" "$work/game/"
    cp -r "$build/pictures" "$build/sound" "$work/game/"
    cp "$build/locale/en/LC_MESSAGES/veldane.mo" "$work/game/locale/en/LC_MESSAGES/"
}
run() {
    timeout 60 "$work/game/veldane" --quit-after-first-frame "$@" 2>"$work/err"
    code=$?
    [ $code -eq 0 ] || fail "veldane $* ended with status $code"
}
# Whether a box said text (a fixed string).
box_says() {
    grep '^veldane: box ' "$work/err" | grep -qF "$1"
}

# A spoilt English catalogue: a table, then a string, past the end of the file, then cut
# short. Asked for and remembered alike, the game starts in Japanese and names the file.
mo="$work/game/locale/en/LC_MESSAGES/veldane.mo"
for spoil in table string cut; do
    install_game
    size=$(stat -c %s "$mo")
    case $spoil in
        table) printf '\377\377\377\177' | dd of="$mo" bs=1 seek=16 conv=notrunc 2>/dev/null ;;
        string) printf '\377\377\377\177' | dd of="$mo" bs=1 seek=$((28 + 8 + 4)) conv=notrunc 2>/dev/null ;;
        cut) truncate -s $((size / 2)) "$mo" ;;
    esac
    rm -rf "$work/config"
    run --lang en
    box_says "$mo" || fail "$spoil: no box names the spoilt catalogue"
    box_says "日本語で始めます" || fail "$spoil: no box says the game is in Japanese"
    grep -q '"language": "en"' "$work/config/veldane/settings.json" 2>/dev/null &&
        fail "$spoil: a language that could not be shown was remembered"
    # Remembered from an earlier run: every later start is in Japanese, not a crash.
    mkdir -p "$work/config/veldane"
    printf '{"format": "veldane-settings", "version": 1, "language": "en"}\n' >"$work/config/veldane/settings.json"
    run
    box_says "$mo" || fail "$spoil: remembered, no box names the spoilt catalogue"
    grep -q '"language": "en"' "$work/config/veldane/settings.json" || fail "$spoil: the remembered language was lost"
done

# A missing or empty map: the world is empty and the game cannot be played, said in a box.
for spoil in missing empty; do
    install_game
    case $spoil in
        missing) rm "$work/game/MAP.TXT" ;;
        empty) : >"$work/game/MAP.TXT" ;;
    esac
    run
    box_says "$work/game/MAP.TXT is $spoil" || fail "no box says the map is $spoil"
done

# No folder for the player's files: said in a box, once, for the save and the settings
# together, or for the one that has none.
install_game
check_folders() {
    what=$1
    shift
    rm -rf "$work/data" "$work/config"  # no save to ask about, no language remembered
    env -u HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME "$@" \
        timeout 60 "$work/game/veldane" --quit-after-first-frame 2>"$work/err" ||
        fail "$what: the game ended with an error"
    [ "$(grep -c '^veldane: box ' "$work/err")" -eq 1 ] || fail "$what: not exactly one box"
}
check_folders "no folder at all"
box_says "冒険も設定も記録しません" || fail "no box says neither progress nor settings are kept"
check_folders "no save folder" XDG_CONFIG_HOME="$work/config"
box_says "今回の冒険は記録しません" || fail "no box says the progress is not kept"
check_folders "no settings folder" XDG_DATA_HOME="$work/data"
box_says "設定は記録しません" || fail "no box says the settings are not kept"
# A seeded run keeps nothing by its own choice: no box.
env -u HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME timeout 60 "$work/game/veldane" --quit-after-first-frame \
    --seed 1 2>"$work/err" || fail "seeded: the game ended with an error"
grep -q '^veldane: box ' "$work/err" && fail "a seeded run said it keeps nothing"

install_game
rm -rf "$work/data"
run --lang en
grep -q '^veldane: box ' "$work/err" && fail "a box at start with the intact data"
echo PASS
