#!/usr/bin/env bash
# Runs a test program on a real X server with a window manager: Xvfb with a
# 1280x1024 screen, openbox, Qt's xcb platform. Real X events come from
# xdotool inside the test.
#   run_on_desktop.sh TEST-PROGRAM [ARGS...]
# With QUORLIN_WM_PROBE set (tests/desktop/wm_probe.c, built with the tests),
# the window manager must also frame a probe window before the test runs.
set -euo pipefail
for tool in Xvfb openbox xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup.sh" >&2; exit 1; }
done
log=$(mktemp)
wm= xvfb=
trap 'kill $wm $xvfb 2>/dev/null || true; wait 2>/dev/null || true; rm -f "$log"' EXIT

# Starts Xvfb and openbox; true once openbox is alive, has announced itself
# on the root window and has framed a probe window. Each start takes a
# display number no test used just before (the search starts at a number
# made from this script's process id), and the server must prove it is ours
# (its lock file holds its process id), so a server still shutting down from
# an earlier test is never taken for ours. A cold machine may take openbox
# many seconds to start: it gets QUORLIN_WM_PATIENCE seconds (30) to announce
# itself, and as long again to frame the probe.
next_display=$((100 + ($$ * 7) % 800))
start_desktop() {
  local n started=
  for _ in $(seq 50); do
    n=$next_display
    next_display=$((100 + (next_display - 100 + 1) % 800))
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    # -noreset: without it the server resets when its last client leaves
    # (the check below), and refuses openbox while it does.
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >>"$log" 2>&1 &
    xvfb=$!
    for _ in $(seq 200); do
      kill -0 "$xvfb" 2>/dev/null || break
      if [[ -e /tmp/.X$n-lock && $(tr -dc '0-9' <"/tmp/.X$n-lock" 2>/dev/null) == "$xvfb" ]] && DISPLAY=:$n xwininfo -root >/dev/null 2>&1; then
        started=yes
        break
      fi
      sleep 0.05
    done
    [[ -n $started ]] && break
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  done
  [[ -n $started ]] || return 1
  export DISPLAY=:$n
  openbox >>"$log" 2>&1 &
  wm=$!
  local patience=${QUORLIN_WM_PATIENCE:-30}
  for _ in $(seq $((patience * 20))); do
    kill -0 "$wm" 2>/dev/null || return 1
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
      # Announced; now it must manage a window, not only be alive.
      [[ -z "${QUORLIN_WM_PROBE:-}" ]] && return 0
      "$QUORLIN_WM_PROBE" $((patience * 1000)) >>"$log" 2>&1 && kill -0 "$wm" 2>/dev/null && return 0
      return 1
    fi
    sleep 0.05
  done
  return 1
}

# Tests that need a window manager would otherwise fail as if it were
# missing: stop here, with openbox's own words, after one more try.
if ! start_desktop; then
  kill $wm $xvfb 2>/dev/null || true
  wait 2>/dev/null || true
  echo "openbox did not take charge of the screen; trying once more" >&2
  if ! start_desktop; then
    echo "no window manager on ${DISPLAY:-the X server}: openbox did not start, never announced itself, or framed no window. Its output:" >&2
    cat "$log" >&2
    exit 1
  fi
fi
export QT_QPA_PLATFORM=xcb
"$@"
