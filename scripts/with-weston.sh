#!/usr/bin/env bash
# Runs a command against a private headless weston compositor of its own (used by tests that need a
# Wayland server). The command runs with QT_QPA_PLATFORM=wayland on the compositor's socket, in a
# runtime folder of its own that is removed afterwards.
set -euo pipefail
runtime=$(mktemp -d "${TMPDIR:-/tmp}/quorin-weston.XXXXXX")
chmod 700 "$runtime"
socket=wayland-quorin
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
  --width=1920 --height=1080 >"$runtime/weston.log" 2>&1 &
weston=$!
cleanup() {
  kill "$weston" 2>/dev/null || true
  wait "$weston" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
# The compositor takes clients once its socket is there.
for _ in $(seq 1 1000); do
  [ -S "$runtime/$socket" ] && break
  if ! kill -0 "$weston" 2>/dev/null; then
    cat "$runtime/weston.log" >&2
    exit 1
  fi
  sleep 0.01
done
[ -S "$runtime/$socket" ] || { echo "weston did not come up" >&2; exit 1; }
# Nothing the tests run draws with OpenGL: a client buffer integration that does not exist keeps
# Qt from loading its EGL one, and with it the machine's GL driver, whose allocations kept until exit
# the leak checker of a sanitizer build cannot tell from a leak of ours (Qt warns once that it cannot
# load it). A value a test sets itself is kept.
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
  QT_WAYLAND_CLIENT_BUFFER_INTEGRATION="${QT_WAYLAND_CLIENT_BUFFER_INTEGRATION:-none}" "$@"
