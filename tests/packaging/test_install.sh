#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR with the /usr prefix, checks the files a desktop
# program ships, validates them, and starts the installed program under Xvfb against the simulated
# keyboards: its window appears and no picture is missing.
set -euo pipefail
build="$1"
app_id="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr >/dev/null
root="$tmp/root"
fail() { echo "FAIL: $*"; exit 1; }

for f in usr/bin/quorin \
         usr/share/quorin/images/hidImages/Keyboard_QK108.png \
         usr/share/applications/$app_id.desktop \
         usr/share/metainfo/$app_id.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/$app_id.svg \
         usr/lib/udev/rules.d/60-quorin.rules \
         usr/share/man/man1/quorin.1.gz \
         usr/share/doc/quorin/copyright \
         usr/share/doc/quorin/changelog.gz; do
    [ -f "$root/$f" ] || fail "$f not installed"
done
for size in 16 24 32 48 64 128 256; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ -f "$png" ] || fail "icon ${size}x${size} not installed"
    file "$png" | grep -q "$size x $size" || fail "icon ${size}x${size} has another size: $(file "$png")"
done
ls "$root"/usr/share/quorin/translation/*.qm >/dev/null 2>&1 || fail "no translations installed"
extra="$(ls "$root/usr" | grep -vx -e bin -e share -e lib || true)"
[ -z "$extra" ] || fail "unexpected folders in the prefix: $extra"
[ -z "$(ls "$root/usr/bin" | grep -vx quorin)" ] || fail "more than the program in bin/"
extra="$(ls "$root/usr/share/quorin" | grep -vx -e translation -e images -e configDir || true)"
[ -z "$extra" ] || fail "files the program does not read in share/quorin: $extra"

desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    fail "metainfo"
if grep -qi "<image[^>]*>[^<]*://" "$root/usr/share/metainfo/$app_id.metainfo.xml"; then
    fail "the metainfo points at a remote screenshot"
fi

# The installed program, started from the temporary root, with a home of its own.
export HOME="$tmp/home"
export XDG_DATA_HOME="$tmp/home/data" XDG_CONFIG_HOME="$tmp/home/config" XDG_CACHE_HOME="$tmp/home/cache"
export XDG_STATE_HOME="$tmp/home/state"
export XDG_RUNTIME_DIR="$tmp/run" QUORIN_DEVICE_BACKEND=sim QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$(dirname "$0")/../../scripts/with-xvfb.sh" bash -c '
    "$1/usr/bin/quorin" >"$2/out.log" 2>&1 &
    pid=$!
    for _ in $(seq 1 150); do
        if xwininfo -root -tree 2>/dev/null | grep -q "\"Vantreo\""; then
            sleep 1   # the device list is filled 200 ms after the window appears
            kill "$pid"; wait "$pid" 2>/dev/null || true
            exit 0
        fi
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    exit 1' _ "$root" "$tmp" || { cat "$tmp/out.log"; fail "the installed program showed no window"; }
if grep -q "missing picture" "$tmp/out.log"; then
    grep "missing picture" "$tmp/out.log"; fail "the installed program misses pictures"
fi
echo "1 passed, 0 failed"
