#!/usr/bin/env bash
# Configures and builds the project into build/ (or $QUORIN_BUILD_DIR).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUORIN_BUILD_DIR:-$here/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja ${QUORIN_CMAKE_ARGS:-}
fi
cmake --build "$build" --parallel "$(nproc)"
