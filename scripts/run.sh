#!/usr/bin/env bash
# Installs what is missing, builds the window (and what it runs: its
# translations come with it), and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORLIN_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" quorlin
exe="$build/app/quorlin"
if [[ ! -x "$exe" ]]; then
  echo "quorlin: the window program was not built ($exe is missing)." >&2
  exit 1
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "quorlin: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session." >&2
  exit 1
fi
exec "$exe"
