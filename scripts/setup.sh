#!/usr/bin/env bash
# Installs the Debian 12 packages Quorlin needs, by group. Only missing
# packages are installed; nothing happens when all are present.
#   scripts/setup.sh                  build, test and desktop: all the test suite needs
#   scripts/setup.sh GROUP...         only those groups: build, test, desktop, bench, screenshot
#   scripts/setup.sh --desktop        the default groups and screenshot (ImageMagick)
set -euo pipefail

build=(
  build-essential cmake ninja-build pkg-config
  libcrypto++-dev          # the hash interface, and the algorithms no faster library has
  libssl-dev libgcrypt20-dev nettle-dev libisal-dev zlib1g-dev libb2-dev  # the implementations weighed on each machine
  libxxhash-dev            # quorsum's XXH32, XXH64, XXH3 and XXH128
  librhash-dev             # ED2K, TTH, AICH, BTIH, GOST, HAS-160, EDON-R, Snefru and magnet links, as rhash computes them
  librust-blake3-dev       # quorsum's BLAKE3: the BLAKE3 team's C code, built from the sources it ships
  help2man                 # quorsum: its man page, made from --help
  nlohmann-json3-dev       # quorsum --json: JSON written by a maintained library
  libgpgme-dev             # who signed a list: OpenPGP signatures checked by GnuPG, offline
  libsodium-dev            # who signed a list: signify's and minisign's Ed25519 signatures
  qt6-base-dev             # the window
  libxcb1-dev              # asks the X11 window manager for the frame before the window opens
  fonts-liberation2        # Arial-metric sans-serif for the window when Tahoma is absent
)
test=(
  libgtest-dev             # the test programs
  coreutils                # md5sum/sha*sum, the independent digest oracle in tests
  rhash                    # the independent oracle for Tiger, WHIRLPOOL, RIPEMD-160, MD4, CRC32 in quorsum's tests
  xxhash                   # xxhsum: its lists and lines, side by side with quorsum's in the tests
  b3sum                    # the independent oracle for BLAKE3: its lines and lists
  hashdeep                 # the reference for what --audit counts as a moved file
  binutils-mingw-w64-x86-64  # windres: the Windows resource script is compiled in a test
  clang libclang-rt-14-dev # the check-list parser's libFuzzer target (ASan, UBSan)
  libtsan2                 # ThreadSanitizer runtime: quorsum's thread tests run on a TSan build
  bsdutils                 # script(1): the progress test gives quorsum a terminal
  zsh fish tmux            # the completion test types into bash, zsh and fish (tmux), as a user does
  desktop-file-utils appstream  # validate the desktop entry and the AppStream metadata
  libglib2.0-bin shared-mime-info  # gio and the MIME database: Open With is offered for the files downloads are
  lintian                  # checks the Debian package
  gnupg gpgv signify-openbsd minisign  # signed lists: keys made at test time, and the peers' verdicts
)
desktop=(
  xvfb openbox xdotool x11-utils  # the desktop tests: a real X server, window manager and X events
  xclip                    # the desktop tests: another program's clipboard
  at-spi2-core dbus-daemon python3-pyatspi  # the list window read as a screen reader reads it (AT-SPI)
)
bench=(rhash hashdeep python3)  # the peers quorsum is measured against; the bench/*.py scripts
screenshot=(imagemagick)   # scripts/screenshot.sh and scripts/make_logo.sh

groups=()
for arg in "$@"; do
  case $arg in
    --desktop) groups+=(build test desktop screenshot) ;;
    build|test|desktop|bench|screenshot) groups+=("$arg") ;;
    *) echo "setup.sh: unknown group '$arg' (build, test, desktop, bench, screenshot)" >&2; exit 2 ;;
  esac
done
[[ ${#groups[@]} -gt 0 ]] || groups=(build test desktop)

packages=()
for group in "${groups[@]}"; do
  declare -n list=$group
  packages+=("${list[@]}")
done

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
