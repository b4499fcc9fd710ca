#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Velmora need; with the argument
# "fuzz" also clang and its libFuzzer, which the fuzzing sessions of scripts/fuzz.sh need.
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

packages=(
  cmake ninja-build pkg-config g++
  libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-translations-l10n
  libpugixml-dev libxlsxwriter-dev libminizip-dev zlib1g-dev
  fonts-noto-cjk xvfb xauth python3-openpyxl xdg-utils
)
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
