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
  cargo rustc librust-rayon-dev  # BLAKE3 of a large file on every core: the same crate with its rayon feature, built offline
  help2man                 # quorsum: its man page, made from --help
  nlohmann-json3-dev       # quorsum --json: JSON written by a maintained library
  libgpgme-dev             # who signed a list: OpenPGP signatures checked by GnuPG, offline
  libsodium-dev            # who signed a list: signify's and minisign's Ed25519 signatures
  qt6-base-dev             # the window
  qt6-tools-dev qt6-l10n-tools  # the window's translations: lupdate, lrelease and CMake's qt_add_translations
  qt6-translations-l10n    # Qt's own translations (qtbase_de.qm...): standard buttons and dialogs in the user's language
  gettext                  # quorsum's translations and the desktop files': xgettext, msgfmt, msgmerge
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
  dpkg-dev debian-archive-keyring  # dpkg-source: a .dsc checked beside it; apt's InRelease verified with the archive's keys
  locales                  # the translated languages' locales, made below, for quorsum and the window in each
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

sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests run quorsum and the window in every translated language, beside
# coreutils in the same one: each language's UTF-8 locale is made once.
if [[ " ${groups[*]} " == *" test "* ]]; then
  wanted=()
  for lang in $(grep -v '^#' "$(dirname "$0")/../po/LINGUAS"); do
    # de: de_DE, the language's own country, else the first one listed.
    locale=$lang
    if [[ $locale != *_* ]]; then
      locale=${lang}_${lang^^}
      grep -q "^${locale}.UTF-8 " /usr/share/i18n/SUPPORTED \
        || locale=$(grep -o "^${lang}_[A-Z]*.UTF-8" /usr/share/i18n/SUPPORTED | head -n 1)
    fi
    locale=${locale%.UTF-8}
    locale -a 2>/dev/null | grep -qix "${locale}.utf8" || wanted+=("$locale.UTF-8")
  done
  if [[ ${#wanted[@]} -gt 0 ]]; then
    echo "Making locales: ${wanted[*]}"
    for locale in "${wanted[@]}"; do
      "${sudo_cmd[@]}" sed -i "s/^# *\(${locale} UTF-8\)/\1/" /etc/locale.gen
      grep -qx "${locale} UTF-8" /etc/locale.gen || echo "${locale} UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    done
    "${sudo_cmd[@]}" locale-gen >/dev/null
  fi
fi
