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
file "$tmp/root/usr/bin/quorin" | grep -q ", stripped" || fail "the program is not stripped"
dpkg-deb -x "$dbg" "$tmp/dbg"
id="$(readelf -n "$tmp/root/usr/bin/quorin" | sed -n 's/.*Build ID: //p')"
[ -f "$tmp/dbg/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" ] || fail "no symbols for build id $id"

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
