#!/usr/bin/env bash
# run_on_desktop.sh must stop at once, saying why, when the window manager
# does not take charge: here a stand-in "openbox" that stays alive but never
# manages anything. The test program must not run at all.
#   check_launcher_without_wm.sh RUN_ON_DESKTOP WM_PROBE
set -euo pipefail
launcher=$1 probe=$2
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
printf '#!/bin/sh\necho "stand-in window manager: doing nothing"\nexec sleep 60\n' >"$fake/openbox"
chmod +x "$fake/openbox"
set +e
out=$(PATH="$fake:$PATH" QUORLIN_WM_PROBE=$probe QUORLIN_WM_PATIENCE=3 bash "$launcher" sh -c 'echo THE-TEST-RAN' 2>&1)
rc=$?
set -e
fail() { echo "FAIL: $*"; echo "$out"; exit 1; }
[[ $rc -ne 0 ]] || fail "the launcher went on without a window manager"
[[ $out != *THE-TEST-RAN* ]] || fail "the test program ran"
[[ $out == *"no window manager on"* ]] || fail "no clear message"
[[ $out == *"stand-in window manager: doing nothing"* ]] || fail "the window manager's own output is missing"
echo "ok: the launcher stops with a reason"
