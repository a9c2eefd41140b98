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
  xdotool x11-apps netpbm
  weston qtwayland5
  fonts-noto-cjk fonts-noto-ui-core fonts-liberation2 fonts-dejavu-core qttranslations5-l10n
  desktop-file-utils appstream dpkg-dev file lintian man-db
  clang-format
)
# scripts/setup.sh --fuzz: also what scripts/fuzz.sh needs (clang, libFuzzer, the symbolizer).
if [ "${1:-}" = "--fuzz" ]; then
  PACKAGES+=(clang libclang-rt-14-dev llvm)
fi

# A package whose triggers have not run yet (another install is busy with them) is installed.
missing=()
for p in "${PACKAGES[@]}"; do
  case "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" in
    installed | triggers-pending | triggers-awaited) ;;
    *) missing+=("$p") ;;
  esac
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ "${#missing[@]}" -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # Another install holding the package manager's lock is waited for (up to ten minutes).
  wait_lock=(-o DPkg::Lock::Timeout=600)
  $SUDO apt-get "${wait_lock[@]}" update -qq
  $SUDO apt-get "${wait_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi

# Lets a logged-in user open the supported keyboards' configuration interface without root.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rule_src="$here/devicelib/udev/60-quorin.rules"
rule_dir="/etc/udev/rules.d"
rule_dst="$rule_dir/60-quorin.rules"
if [ -f "$rule_src" ] && ! cmp -s "$rule_src" "$rule_dst" 2>/dev/null; then
  if [ ! -d "$rule_dir" ]; then
    echo "setup: the keyboards' udev rule is not installed: there is no $rule_dir (udev is not" \
      "installed on this machine); keyboards may need root to open" >&2
  elif error="$($SUDO install -m 0644 "$rule_src" "$rule_dst" 2>&1)"; then
    if command -v udevadm >/dev/null 2>&1; then
      $SUDO udevadm control --reload-rules >/dev/null 2>&1 || true
      $SUDO udevadm trigger --subsystem-match=hidraw >/dev/null 2>&1 || true
    fi
  else
    echo "setup: could not install $rule_dst: ${error:-install failed} (keyboards may need root to open)" >&2
  fi
fi
