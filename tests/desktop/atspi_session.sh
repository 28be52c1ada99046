#!/usr/bin/env bash
# Runs a command with an accessibility bus of its own, as a desktop session
# gives one to a screen reader: a private D-Bus session, the AT-SPI bus and
# registry, and Qt told to expose its widgets on it.
#   atspi_session.sh COMMAND [ARGS...]
set -euo pipefail
launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $launcher ]] || { echo "at-spi2-core is missing: run scripts/setup.sh" >&2; exit 1; }
command -v dbus-run-session >/dev/null || { echo "dbus is missing: run scripts/setup.sh" >&2; exit 1; }
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
exec dbus-run-session -- bash -c '
  '"$launcher"' --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  trap "kill $launcher 2>/dev/null || true" EXIT
  "$@"
' atspi-session "$@"
