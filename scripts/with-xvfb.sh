#!/usr/bin/env bash
# Runs a command against a private Xvfb server of its own (used by tests that need a real X server).
set -euo pipefail
exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$@"
