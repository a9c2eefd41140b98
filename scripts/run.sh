#!/usr/bin/env bash
# Installs what is missing, builds the program (only what it starts) and starts it.
# QUORIN_DEVICE_BACKEND=sim starts it against simulated keyboards (hidapi by default, both for both).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUORIN_BUILD_DIR:-$here/build}"
"$here/scripts/setup.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja ${QUORIN_CMAKE_ARGS:-}
fi
cmake --build "$build" --parallel "$(nproc)" --target quorin
exec "$build/quorin" "$@"
