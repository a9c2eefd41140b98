#!/usr/bin/env bash
# The real tree passes; a planted upward include is named with its file and line.
set -euo pipefail
check="$1"
src="$2"
"$check" "$src" >/dev/null
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/device" "$tmp/ui" "$tmp/app" "$tmp/widgets"
printf '#pragma once\n' >"$tmp/ui/page.h"
printf '#pragma once\n' >"$tmp/widgets/w.h"
printf '#pragma once\n' >"$tmp/device/link.h"
printf '#include <QObject>\n#include "ui/page.h"\n' >"$tmp/device/link.cpp"
printf '#include "device/link.h"\n' >"$tmp/ui/ok.cpp"
printf '#include "link.h"\n#include "widgets/w.h"\n' >"$tmp/device/peer.cpp"
printf '#include "ui/page.h"\n' >"$tmp/app/DAppllication.cpp"
if out="$("$check" "$tmp" 2>&1)"; then
    echo "an upward include passed the check"; exit 1
fi
grep -q '^device/link.cpp:2: ' <<<"$out" || { echo "file and line not named: $out"; exit 1; }
grep -q '^device/peer.cpp:2: ' <<<"$out" || { echo "same-rank include not refused: $out"; exit 1; }
if grep -q 'ui/ok.cpp\|device/peer.cpp:1\|DAppllication' <<<"$out"; then
    echo "a permitted include was refused: $out"; exit 1
fi
echo "1 passed, 0 failed"
