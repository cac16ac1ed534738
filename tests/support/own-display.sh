#!/bin/sh
# Runs a test program on an X display of its own: a private Xvfb server on the first free display
# number (Xvfb picks it and reports it through -displayfd), stopped when the program ends. The
# shards of a large drawing area run side by side this way without meeting each other's windows
# and focus.
#
# With --window-manager NAME, the window manager NAME runs on that display too, and the program
# starts once it manages the screen (it has put up its EWMH check window on the root window); the
# program then finds NAME in GV_WINDOW_MANAGER. Without NAME on PATH (or xprop to see it start)
# the program runs without one and GV_WINDOW_MANAGER unset, so that its tests skip by name.
#
# Usage: own-display.sh [--window-manager NAME] <program> [arguments...]
set -eu
manager=""
if [ "${1:-}" = "--window-manager" ]; then
    manager="$2"
    shift 2
fi
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
server=$!
manager_pid=""
manager_home=""
cleanup() {
    if [ -n "$manager_pid" ]; then
        kill "$manager_pid" 2>/dev/null || true
        wait "$manager_pid" 2>/dev/null || true
    fi
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    rm -f "$number_file"
    if [ -n "$manager_home" ]; then rm -rf "$manager_home"; fi
}
trap cleanup EXIT
# The number is written, with its line end, once the server accepts connections.
while [ "$(wc -l < "$number_file")" -lt 1 ]; do
    if ! kill -0 "$server" 2>/dev/null; then
        echo "own-display.sh: Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.05
done
DISPLAY=":$(head -n 1 "$number_file")"
export DISPLAY
unset GV_WINDOW_MANAGER

# The manager's own settings and state go to a home of its own, never the caller's.
if [ -n "$manager" ] && command -v "$manager" >/dev/null 2>&1 && command -v xprop >/dev/null 2>&1; then
    manager_home=$(mktemp -d)
    HOME="$manager_home" XDG_CONFIG_HOME="$manager_home/.config" "$manager" >/dev/null 2>&1 &
    manager_pid=$!
    while ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        if ! kill -0 "$manager_pid" 2>/dev/null; then
            echo "own-display.sh: $manager did not start" >&2
            exit 1
        fi
        sleep 0.05
    done
    GV_WINDOW_MANAGER="$manager"
    export GV_WINDOW_MANAGER
elif [ -n "$manager" ]; then
    echo "own-display.sh: $manager (or xprop) not found: its tests are skipped" >&2
fi
status=0
"$@" || status=$?
exit "$status"
