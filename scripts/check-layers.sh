#!/usr/bin/env bash
# Fails when code of a lower layer includes a header of a higher one.
#   platform/posix  <  devicelib, platform  <  app  <  device, widgets  <  ui
# (platform/posix holds header-only system-call steps that every layer may use.)
# Folders of one rank do not include each other either. The application object and the program
# entry build the main window and may reach ui/.
# Usage: scripts/check-layers.sh [source root]
set -euo pipefail
root="$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)"
exec python3 - "$root" <<'PY'
import os, re, sys
root = sys.argv[1]
rank = {"platform/posix": -1, "devicelib": 0, "platform": 0, "app": 1, "device": 2, "widgets": 2, "ui": 3}
allowed = {"app/main.cpp", "app/DAppllication.cpp"}
search = ["", "devicelib/include", "devicelib/src"]
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"')

def layer(rel):  # the longest folder of `rank` that holds rel
    parts = rel.split(os.sep)
    for n in range(len(parts) - 1, 0, -1):
        name = "/".join(parts[:n])
        if name in rank:
            return name
    return None

def resolve(src_dir, name):
    for base in [src_dir] + [os.path.join(root, s) for s in search]:
        p = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(p):
            return os.path.relpath(p, root)
    return None  # generated (ui_*.h) or a system header written with quotes

bad = 0
for top in rank:
    for dirpath, _, files in os.walk(os.path.join(root, top)):
        for f in sorted(files):
            if not f.endswith((".h", ".hpp", ".cpp", ".c")):
                continue
            path = os.path.join(dirpath, f)
            rel = os.path.relpath(path, root)
            if layer(rel) != top:
                continue  # walked with its own, lower layer
            with open(path, encoding="utf-8", errors="replace") as fh:
                for n, line in enumerate(fh, 1):
                    m = include.match(line)
                    if not m:
                        continue
                    target = resolve(dirpath, m.group(1))
                    if not target:
                        continue
                    to = layer(target)
                    if to is None or to == top:
                        continue
                    if rank[to] > rank[top] or rank[to] == rank[top]:
                        if rel in allowed and to == "ui":
                            continue
                        print(f"{rel}:{n}: {top}/ must not include {target} ({to}/)")
                        bad += 1
if bad:
    print(f"check-layers: {bad} include(s) against the layering", file=sys.stderr)
    sys.exit(1)
print("check-layers: every include points down")
PY
