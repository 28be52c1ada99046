#!/usr/bin/env bash
# Installs the Debian 12 packages Quorlin needs to build, test and run.
# Only missing packages are installed; nothing happens when all are present.
#   scripts/setup.sh            build, tests and the window
#   scripts/setup.sh --desktop  also what the screenshot script needs (Xvfb, openbox...)
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libcrypto++-dev          # every algorithm
  qt6-base-dev             # the window
  libgtest-dev zlib1g-dev  # tests; zlib is the independent CRC-32/Adler-32 oracle
  binutils-mingw-w64-x86-64  # windres: the Windows resource script is compiled in a test
  coreutils                # md5sum/sha*sum, the independent digest oracle in tests
  fonts-liberation2        # Arial-metric sans-serif for the window when Tahoma is absent
)
if [[ "${1:-}" == "--desktop" ]]; then
  packages+=(xvfb openbox xdotool imagemagick x11-utils xclip)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
