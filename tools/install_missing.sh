#!/usr/bin/env bash
# Installs those of the Debian packages named as arguments that are missing, through sudo when
# not root. While another package manager holds apt's lock (unattended upgrades do, right after
# a machine boots), it waits for the lock, up to ZV_APT_WAIT_S seconds (600).
set -euo pipefail

apt_wait_s=${ZV_APT_WAIT_S:-600}
apt_retry_s=1

missing=()
for package in "$@"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
((${#missing[@]})) || exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# apt-get with the arguments, again each second while it fails on a lock another holds.
apt_get() {
  local start_s=$SECONDS told=false
  until "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>"$errors"; do
    if ! grep -qE "Could not get lock|Unable to acquire the dpkg frontend lock" "$errors"; then
      cat "$errors" >&2
      return 1
    fi
    if ((SECONDS - start_s >= apt_wait_s)); then
      echo "$0: another package manager still holds apt's lock after ${apt_wait_s} s;" \
        "run this again when it has finished (or set ZV_APT_WAIT_S)" >&2
      return 1
    fi
    $told || echo "Waiting for another package manager to release apt's lock" \
      "(up to ${apt_wait_s} s)..."
    told=true
    sleep "$apt_retry_s"
  done
  cat "$errors" >&2
}

echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq "${missing[@]}"
