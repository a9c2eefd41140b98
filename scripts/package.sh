#!/usr/bin/env bash
# Builds the program and its Debian package into build/package/ (or $QUORIN_BUILD_DIR/package/).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUORIN_BUILD_DIR:-$here/build}"
"$here/scripts/setup.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_INSTALL_PREFIX=/usr ${QUORIN_CMAKE_ARGS:-}
else
  cmake "$build" -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target quorin
(cd "$build" && cpack -G DEB -B "$build/package")
ls "$build"/package/*.deb
