#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the program needs.
# Safe to run again: packages already present are left alone. --fuzz adds the fuzzing tools.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools
  libqt5svg5-dev
  libcjson-dev
  libhidapi-dev libudev-dev
  libx11-dev libxtst-dev libxi-dev
  libpulse-dev libkissfft-dev pulseaudio pulseaudio-utils
  libglib2.0-dev
  xvfb xauth x11-xserver-utils x11-utils openbox
  weston qtwayland5
  fonts-noto-cjk fonts-noto-ui-core fonts-dejavu-core qttranslations5-l10n
  desktop-file-utils appstream dpkg-dev file lintian man-db
  clang-format
)
# scripts/setup.sh --fuzz: also what scripts/fuzz.sh needs (clang, libFuzzer, the symbolizer).
if [ "${1:-}" = "--fuzz" ]; then
  PACKAGES+=(clang libclang-rt-14-dev llvm)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ "${#missing[@]}" -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Lets a logged-in user open the supported keyboards' configuration interface without root.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rule_src="$here/devicelib/udev/60-quorin.rules"
rule_dst="/etc/udev/rules.d/60-quorin.rules"
if [ -f "$rule_src" ] && ! cmp -s "$rule_src" "$rule_dst" 2>/dev/null; then
  if $SUDO install -m 0644 "$rule_src" "$rule_dst" 2>/dev/null; then
    if command -v udevadm >/dev/null 2>&1; then
      $SUDO udevadm control --reload-rules >/dev/null 2>&1 || true
      $SUDO udevadm trigger --subsystem-match=hidraw >/dev/null 2>&1 || true
    fi
  else
    echo "setup: could not install $rule_dst (keyboards may need root to open)" >&2
  fi
fi
