#!/usr/bin/env bash
# Takes a screenshot of the Quorlin window after a calculation, as a user sees
# it: a real X server (Xvfb) with a window manager (openbox), text typed into
# the memo, every algorithm ticked and "Calculate" clicked with xdotool, and
# the text's SHA-256 (from sha256sum) on the clipboard, so its field shows
# the match.
#   scripts/screenshot.sh [output.png]    (default docs/window.png)
# With --list, the list window instead, after checking a SHA256SUMS list
# written by sha256sum in which one file changed and one went missing:
#   scripts/screenshot.sh --list [output.png]  (default docs/list-window.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
list=
if [[ ${1:-} == --list ]]; then list=yes; shift; fi
out=${1:-$root/docs/$([[ -n $list ]] && echo list-window || echo window).png}
build=${QUORLIN_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh" build desktop screenshot
QUORLIN_BUILD_DIR=$build "$root/scripts/build.sh" >/dev/null

export DISPLAY=:57
Xvfb "$DISPLAY" -screen 0 800x700x24 -nolisten tcp -noreset &
xvfb=$!
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
sleep 1
openbox >/dev/null 2>&1 &
sleep 1
unset QT_QPA_PLATFORM
# The window whose title matches $1, once it is shown.
find_window() {
  for _ in $(seq 50); do
    win=$(xdotool search --name "$1" 2>/dev/null | head -n1 || true)
    [[ -n "$win" ]] && return 0
    sleep 0.2
  done
  echo "the window '$1' did not appear" >&2
  exit 1
}
# The window with its frame and a margin, into $out.
capture() {
  mkdir -p "$(dirname "$out")"
  import -window root -crop "$(xwininfo -id "$win" -frame | awk '/Width:/{w=$2}/Height:/{h=$2}/Absolute upper-left X/{x=$4}/Absolute upper-left Y/{y=$4}END{print w+16"x"h+40"+"x-8"+"y-32}')" "$out"
  echo "wrote $out"
}
if [[ -n $list ]]; then
  # A home of its own: the heading reads ~/Downloads/SHA256SUMS.
  export HOME=$(mktemp -d)
  work=$HOME/Downloads
  mkdir "$work"
  trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$HOME"' EXIT
  (cd "$work"
   head -c 8000000 /dev/zero > debian-12.9.0-amd64-netinst.iso
   echo "release notes" > README.txt; echo "signing key" > KEY.asc; echo "old" > debian-12.9.0-source.tar.xz
   sha256sum debian-12.9.0-amd64-netinst.iso README.txt KEY.asc debian-12.9.0-source.tar.xz > SHA256SUMS
   echo "edited" >> README.txt; rm debian-12.9.0-source.tar.xz)
  (cd "$work" && "$build/app/quorlin" SHA256SUMS) &
  find_window "^SHA256SUMS - Quorlin"
  xdotool windowsize "$win" 760 400
  sleep 1.5
  xdotool mousemove --window "$win" 150 70 click 1   # the first row: its digests under the table
  sleep 0.5
  capture
  exit 0
fi
"$build/app/quorlin" &
find_window "^Quorlin [0-9]"
sleep 1
xdotool windowactivate --sync "$win"
# Client-area coordinates from the window's layout.
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.2; }
click 150 75                                   # the memo
xdotool type --delay 20 "The quick brown fox jumps over the lazy dog"
for top in 127 152 177 202 227 252 276 301 327 352 377 402 427 452 477 502; do
  click 308 $((top + 7))                       # every check box
done
text="The quick brown fox jumps over the lazy dog"
printf %s "$text" | sha256sum | sed 's/-$/fox.txt/' | xclip -i -selection clipboard
click 55 547                                   # Calculate
sleep 0.8
capture
