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
# A free display number.
display=
for n in $(seq 90 140); do
  if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then display=:$n; break; fi
done
[[ -n "$display" ]] || { echo "no free X display number" >&2; exit 1; }
export DISPLAY=$display
log=$(mktemp)
wm= xvfb=
trap 'kill $wm $xvfb 2>/dev/null || true; wait 2>/dev/null || true; rm -f "$log"' EXIT

# Starts Xvfb and openbox; true once openbox is alive and manages the screen
# (it announces itself on the root window). Its messages go to $log.
start_desktop() {
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >>"$log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done
  xwininfo -root >/dev/null 2>&1 || return 1
  openbox >>"$log" 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    kill -0 "$wm" 2>/dev/null || return 1
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
      # Announced; now it must manage a window, not only be alive.
      [[ -z "${QUORLIN_WM_PROBE:-}" ]] && return 0
      "$QUORLIN_WM_PROBE" 5000 >>"$log" 2>&1 && kill -0 "$wm" 2>/dev/null && return 0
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
    echo "no window manager on $DISPLAY: openbox did not start, never announced itself, or framed no window. Its output:" >&2
    cat "$log" >&2
    exit 1
  fi
fi
export QT_QPA_PLATFORM=xcb
"$@"
