#!/bin/sh
# Runs a test program on an X display of its own: a private Xvfb server on the first free display
# number (Xvfb picks it and reports it through -displayfd), stopped when the program ends. The
# shards of a large drawing area run side by side this way without meeting each other's windows
# and focus. Usage: own-display.sh <program> [arguments...]
set -eu
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$number_file"' EXIT
# The number is written, with its line end, once the server accepts connections.
while [ "$(wc -l < "$number_file")" -lt 1 ]; do
    if ! kill -0 "$server" 2>/dev/null; then
        echo "own-display.sh: Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.05
done
status=0
DISPLAY=":$(head -n 1 "$number_file")" "$@" || status=$?
exit "$status"
