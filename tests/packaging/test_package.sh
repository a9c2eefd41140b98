#!/usr/bin/env bash
# Builds the Debian packages from the build into a temporary folder and checks them as Debian
# does: lintian reports no error and no warning on the program's package nor on its debug
# symbols, the program is stripped and its symbols match it, and the manual page renders.
# Skipped (77) where lintian is not installed (scripts/setup.sh installs it).
set -euo pipefail
build="$1"
command -v lintian >/dev/null 2>&1 || { echo "SKIP: lintian is not installed"; exit 77; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log"; fail "cpack"; }
deb="$(ls "$tmp"/quorin_*.deb)"
dbg="$(ls "$tmp"/quorin-dbgsym_*.ddeb 2>/dev/null)" || fail "no debug symbols package"

dpkg-deb -x "$deb" "$tmp/root"
dpkg-deb -x "$dbg" "$tmp/dbg"
for binary in usr/bin/quorin usr/lib/quorin/libjl_firmware_upgrade_x86.so; do
    file "$tmp/root/$binary" | grep -q ", stripped" || fail "$binary is not stripped"
    id="$(readelf -n "$tmp/root/$binary" | sed -n 's/.*Build ID: //p')"
    [ -f "$tmp/dbg/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" ] || fail "no symbols for $binary (build id $id)"
done

# The packaged program, started from the unpacked root against the simulated keyboards (one of each
# of the four models): at its first start the update window opens by itself and offers all four,
# which needs the updater library it opens at run time. A home of its own: nothing it starts writes
# into the user's. It is ended by SIGTERM, as a logout ends it. No session bus: where the bus's X11
# helper is installed, the bus library would start one for it (with folders of its own in the
# runtime folder) that outlives it.
export HOME="$tmp/home" DBUS_SESSION_BUS_ADDRESS=disabled:
export XDG_DATA_HOME="$tmp/home/data" XDG_CONFIG_HOME="$tmp/home/config" XDG_CACHE_HOME="$tmp/home/cache"
export XDG_STATE_HOME="$tmp/home/state" XDG_RUNTIME_DIR="$tmp/run"
export QUORIN_DEVICE_BACKEND=sim QUORIN_SIM_FACTORY_FRESH=1 QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="quorin.ui.debug=true"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$(dirname "$0")/../../scripts/with-xvfb.sh" bash -c '
    "$1/usr/bin/quorin" >"$2/run.log" 2>&1 &
    pid=$!
    echo "$pid" >"$2/pid"
    for _ in $(seq 1 600); do
        grep -q "firmware update: the window offers" "$2/run.log" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null
    status=0; wait "$pid" 2>/dev/null || status=$?
    echo "$status" >"$2/status"' _ "$tmp/root" "$tmp"
offer="$(sed -n 's/.*firmware update: the window offers //p' "$tmp/run.log")"
[ -n "$offer" ] || { tail -n 30 "$tmp/run.log"; fail "the packaged program offered no update"; }
for model in QK108 QM84 QW98 QK61; do
    grep -qw "$model" <<<"$offer" || fail "the packaged program offers no update for $model (it offers: $offer)"
done
# Ended by SIGTERM as by its Quit: exit status 0, no single-instance socket, segment key file or
# segment left.
[ "$(cat "$tmp/status")" = 0 ] || fail "SIGTERM ended the program with status $(cat "$tmp/status")"
for entry in quorin VantreoV2.0_1.2.0.1; do
    [ ! -e "$XDG_RUNTIME_DIR/$entry" ] || fail "SIGTERM left in the runtime folder: $entry"
done
segments="$(ipcs -m -p | awk -v pid="$(cat "$tmp/pid")" '$3 == pid { print $1 }')"
[ -z "$segments" ] || fail "SIGTERM left the shared memory segment $segments"

# The manual page renders without complaints from groff.
warnings="$(MANWIDTH=80 man --warnings -l "$tmp/root/usr/share/man/man1/quorin.1.gz" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "manual page: $warnings"

for package in "$deb" "$dbg"; do
    status=0
    lintian --fail-on error,warning "$package" >"$tmp/lintian.log" 2>&1 || status=$?
    report="$(grep -v '^running with root privileges' "$tmp/lintian.log" || true)"
    [ "$status" -eq 0 ] && [ -z "$report" ] || { echo "$report"; fail "lintian on $(basename "$package")"; }
done
echo "1 passed, 0 failed"
