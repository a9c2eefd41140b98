#!/usr/bin/env bash
# Runs a command against a private Xvfb server of its own (used by tests that need a real X server).
# The server takes a free display number itself and tells it (-displayfd): servers started side by
# side, as parallel tests start them, never pick the same number.
set -euo pipefail

dir=$(mktemp -d)
xvfb=
finish() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$dir"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
xvfb=$!
number=
read -r number <"$dir/display" || true
if [ -z "$number" ]; then
    echo "with-xvfb: the X server did not start" >&2
    cat "$dir/log" >&2
    exit 1
fi

# Nothing the tests run draws with OpenGL: without the xcb plugin's GL integration no GL driver is
# loaded into them, so neither the driver's start time nor what it keeps until exit (allocations the
# leak checker of a sanitizer build cannot tell from a leak of ours) depends on the machine's Mesa.
# A value a test sets itself is kept.
status=0
DISPLAY=":$number" QT_XCB_GL_INTEGRATION="${QT_XCB_GL_INTEGRATION:-none}" "$@" || status=$?
exit "$status"
