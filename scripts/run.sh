#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
# QUORIN_DEVICE_BACKEND=sim starts it against simulated keyboards (hidapi by default, both for both).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
exec "${QUORIN_BUILD_DIR:-$here/build}/quorin" "$@"
