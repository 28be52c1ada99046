#!/usr/bin/env bash
# Builds the Debian package from build/, checks it with lintian, installs it
# with apt, checks that the installed window opens under Xvfb with openbox and
# that quorsum runs, then removes the package. The install step is skipped,
# with the reason printed, where this machine cannot install packages.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORLIN_BUILD_DIR:-$root/build}
cd "$build"
rm -f quorlin_*.deb
cpack -G DEB >/dev/null
deb=$(ls quorlin_*_*.deb)
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends
lintian --fail-on error --tag-display-limit 0 "$deb"
echo "lintian: no errors"

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  if sudo -n true 2>/dev/null; then sudo_cmd=(sudo -n); else
    echo "install test skipped: not root and sudo asks for a password"; exit 0
  fi
fi
if ! command -v apt-get >/dev/null; then echo "install test skipped: no apt-get"; exit 0; fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get install -y -qq "./$deb" >/dev/null
trap '"${sudo_cmd[@]}" apt-get remove -y -qq quorlin >/dev/null || true' EXIT
test -x /usr/bin/quorlin && test -x /usr/bin/quorsum
/usr/bin/quorsum --version
test "$(printf abc | /usr/bin/quorsum -a md5)" = "900150983cd24fb0d6963f7d28e17f72  -"  # RFC 1321
test -f /usr/share/man/man1/quorsum.1.gz
# The installed translations are found: quorsum -c says sha256sum's words in
# German, not its English ones, and the window's are in place.
words_dir=$(mktemp -d)
printf 'published' > "$words_dir/f" && (cd "$words_dir" && sha256sum f > SUMS) && printf 'changed' > "$words_dir/f"
verdict() { (cd "$words_dir" && env -u LC_ALL -u LANGUAGE "$@" -c SUMS 2>/dev/null || true); }
test "$(verdict LANG=de_DE.UTF-8 /usr/bin/quorsum)" = "$(verdict LANG=de_DE.UTF-8 sha256sum)"
test "$(verdict LANG=de_DE.UTF-8 /usr/bin/quorsum)" != "$(verdict LC_ALL=C /usr/bin/quorsum)"
rm -rf "$words_dir"
test -f /usr/share/quorlin/translations/quorlin_de.qm
bash "$root/tests/desktop/run_on_desktop.sh" bash -c '
  /usr/bin/quorlin & app=$!
  for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --name "^Quorlin [0-9]" 2>/dev/null | head -n1 || true)
    [[ -n "$win" ]] && break
    sleep 0.1
  done
  [[ -n "$win" ]] || { kill $app; echo "the installed window did not appear" >&2; exit 1; }
  echo "installed window shown: $(xdotool getwindowname "$win")"
  kill $app'
echo "install test passed; removing the package"
