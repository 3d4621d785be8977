# Window look-ups shared by the end-to-end scripts under Xvfb; sourced, not run. They
# need $game_pid, the game's process id.

# The id of the window titled exactly $1, if there is one. (Titles are compared here:
# xdotool's own name search does not match Japanese titles reliably.)
find_window() {
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
# Waits until the game shows a window titled $1 (up to thirty seconds: a sanitizer build
# on a loaded machine can take over ten to start); prints its id. Fails at once when the
# game has ended.
window_named() {
    i=0
    while [ $i -lt 300 ]; do
        find_window "$1" && return 0
        kill -0 "$game_pid" 2>/dev/null || return 1
        i=$((i + 1))
        sleep 0.1
    done
    return 1
}
# Waits until no window is titled $1 (up to five seconds).
window_gone() {
    i=0
    while find_window "$1" >/dev/null; do
        i=$((i + 1))
        [ $i -lt 50 ] || return 1
        sleep 0.1
    done
}
