#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the program needs.
# Safe to run again: packages already present are left alone. --fuzz adds the fuzzing tools.
set -euo pipefail

# The locks that apt and dpkg take (fcntl locks: a flock(2) lock on these files stops neither).
PACKAGE_LOCKS=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock
  /var/cache/apt/archives/lock)
LOCK_WAIT_SECONDS=600

# lock_holders <file>...: "pid (command) holds file" for each fcntl lock another process holds on one
# of the files, matched by device and inode (which a user without root can read too).
lock_holders() {
  local file key keys=() files=()
  for file; do
    if key="$(stat -L -c '%Hd:%Ld %i' "$file" 2>/dev/null)"; then
      keys+=("$key")
      files+=("$file")
    fi
  done
  [ "${#keys[@]}" -gt 0 ] || return 0
  local pid type dev inode command i
  lslocks --noheadings --raw --output PID,TYPE,MAJ:MIN,INODE,COMMAND |
    while read -r pid type dev inode command; do
      case "$type" in POSIX | OFDLCK) ;; *) continue ;; esac
      for i in "${!keys[@]}"; do
        if [ "${keys[$i]}" = "$dev $inode" ]; then echo "$pid ($command) holds ${files[$i]}"; fi
      done
    done
}

# wait_for_locks <seconds> <file>...: returns once no other process holds a lock on the files, or
# fails after the given seconds, naming who holds which.
wait_for_locks() {
  local bound="$1" holders told=""
  shift
  local until=$((SECONDS + bound))
  while holders="$(lock_holders "$@")" && [ -n "$holders" ]; do
    holders="${holders//$'\n'/; }"
    if [ "$SECONDS" -ge "$until" ]; then
      echo "setup: another package run still holds its locks after $bound s ($holders); run setup" \
        "again when it has finished" >&2
      return 1
    fi
    if [ -z "$told" ]; then
      echo "setup: waiting (up to $bound s) for another package run to finish ($holders)"
      told=1
    fi
    sleep 1
  done
}

# missing_packages <package>...: those not installed, in the order given. One whose triggers have not
# run yet (another install is busy with them) is installed. One query asks for all the names: each
# dpkg-query reads dpkg's whole status file, which a busy machine makes slow. It exits non-zero when
# a name is unknown to dpkg (never installed), and lists the others; an unknown name is missing.
missing_packages() {
  [ "$#" -gt 0 ] || return 0
  local -A installed=()
  local listed name status p
  listed="$(dpkg-query -W -f='${Package}\t${db:Status-Status}\n' -- "$@" 2>/dev/null)" || true
  while IFS=$'\t' read -r name status; do
    case "$status" in
      installed | triggers-pending | triggers-awaited) installed["$name"]=1 ;;
    esac
  done <<<"$listed"
  for p; do
    [ -n "${installed["$p"]:-}" ] || echo "$p"
  done
}

# Sourced (by its test), the script only defines the functions above.
if [ "${BASH_SOURCE[0]}" != "$0" ]; then return 0; fi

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

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# Another package run (an install, an update, dpkg configuring what it unpacked) is waited for, up to
# ten minutes in all: a package it is still unpacking or configuring is looked at again once it has
# finished, and every apt-get here starts only when none of apt's and dpkg's locks is held.
deadline=$((SECONDS + LOCK_WAIT_SECONDS))
apt_get() {
  while true; do
    wait_for_locks $((deadline > SECONDS ? deadline - SECONDS : 0)) "${PACKAGE_LOCKS[@]}" || return 1
    local remaining=$((deadline > SECONDS ? deadline - SECONDS : 1))
    $SUDO apt-get -o DPkg::Lock::Timeout="$remaining" "$@" && return 0
    # A run that took a lock between the wait and this apt-get is waited for in turn.
    [ -n "$(lock_holders "${PACKAGE_LOCKS[@]}")" ] && [ "$SECONDS" -lt "$deadline" ] || return 1
  done
}

mapfile -t missing < <(missing_packages "${PACKAGES[@]}")
if [ "${#missing[@]}" -gt 0 ] && [ -n "$(lock_holders "${PACKAGE_LOCKS[@]}")" ]; then
  wait_for_locks "$LOCK_WAIT_SECONDS" "${PACKAGE_LOCKS[@]}" || exit 1
  mapfile -t missing < <(missing_packages "${PACKAGES[@]}")
fi

if [ "${#missing[@]}" -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt_get update -qq || exit 1
  apt_get install -y -qq --no-install-recommends "${missing[@]}" || exit 1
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
