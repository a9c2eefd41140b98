#!/usr/bin/env bash
# Code of device/ sees the device library's public headers but not its internals.
set -euo pipefail
cxx="$1"
dirs="$2;$3"
args=()
IFS=';' read -ra list <<<"$dirs"
for d in "${list[@]}"; do [ -n "$d" ] && args+=("-I$d"); done
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
printf '#include "devicelib/sdk_api.h"\n' >"$tmp/ok.cpp"
printf '#include "hid/backend.h"\n' >"$tmp/bad.cpp"
"$cxx" -std=c++17 -fsyntax-only "${args[@]}" "$tmp/ok.cpp"
if "$cxx" -std=c++17 -fsyntax-only "${args[@]}" "$tmp/bad.cpp" 2>/dev/null; then
    echo "device/ can still include hid/backend.h"; exit 1
fi
echo "1 passed, 0 failed"
