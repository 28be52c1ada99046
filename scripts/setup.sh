#!/usr/bin/env bash
# Installs the Debian 12 packages Quorlin needs to build, test and run.
# Only missing packages are installed; nothing happens when all are present.
#   scripts/setup.sh            build, tests (the real-desktop ones too) and the window
#   scripts/setup.sh --desktop  also what the screenshot script needs (ImageMagick)
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libcrypto++-dev          # the hash interface, and the algorithms no faster library has
  libssl-dev libgcrypt20-dev nettle-dev libisal-dev  # the fastest implementation of each algorithm
  libxxhash-dev            # quorsum's XXH32, XXH64, XXH3 and XXH128
  xxhash                   # xxhsum: its lists and lines, side by side with quorsum's in the tests
  help2man                 # quorsum: its man page, made from --help
  qt6-base-dev             # the window
  libxcb1-dev              # asks the X11 window manager for the frame before the window opens
  libgtest-dev zlib1g-dev  # tests; zlib is the independent CRC-32/Adler-32 oracle
  binutils-mingw-w64-x86-64  # windres: the Windows resource script is compiled in a test
  coreutils                # md5sum/sha*sum, the independent digest oracle in tests
  rhash                    # the independent oracle for Tiger, WHIRLPOOL, RIPEMD-160, MD4, CRC32 in quorsum's tests
  clang libclang-rt-14-dev # the check-list parser's libFuzzer target (ASan, UBSan)
  libtsan2                 # ThreadSanitizer runtime: quorsum's thread tests run on a TSan build
  bsdutils                 # script(1): the progress test gives quorsum a terminal
  zsh fish tmux            # the completion test types into bash, zsh and fish (tmux), as a user does
  desktop-file-utils appstream  # validate the desktop entry and the AppStream metadata
  libglib2.0-bin shared-mime-info  # gio and the MIME database: Open With is offered for the files downloads are
  lintian                  # checks the Debian package
  fonts-liberation2        # Arial-metric sans-serif for the window when Tahoma is absent
  xvfb openbox xdotool x11-utils  # the desktop tests: a real X server, window manager and X events
  xclip                    # the desktop tests: another program's clipboard
)
if [[ "${1:-}" == "--desktop" ]]; then
  packages+=(imagemagick)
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
