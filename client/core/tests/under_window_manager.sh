#!/usr/bin/env bash
# Runs a test program on a real X server with a window manager, as a clerk's desktop has them: a
# private Xvfb display with openbox on it, the program on Qt's xcb platform. Without Xvfb or
# openbox the test is skipped (code 77), unless VELT_TEST_REQUIRE_TOOLS=1 makes that a failure.
# Usage: under_window_manager.sh <program> [arguments...]
set -euo pipefail
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
  echo "Xvfb or openbox missing (tools/setup installs them)" >&2
  [ "${VELT_TEST_REQUIRE_TOOLS:-}" = 1 ] && exit 1
  exit 77
fi
tmp=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$tmp"; }
trap cleanup EXIT
# Xvfb picks a free display number itself and writes it to the file once it accepts clients.
# Another X server starting or stopping beside it at that moment can leave the new one out of
# reach (openbox then cannot open the display and exits), so that set-up is made anew, twice at
# most. The window manager owns the screen once it has set _NET_SUPPORTING_WM_CHECK on the root.
# On a busy machine that can take a while; a test run without it would prove nothing, so it fails.
start_desktop() {
  : >"$tmp/display"
  Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$tmp/display" 2>>"$tmp/xvfb.log" &
  pids+=($!)
  for _ in $(seq 1 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  [ -s "$tmp/display" ] || { echo "Xvfb did not start: $(cat "$tmp/xvfb.log")" >&2; exit 1; }
  export DISPLAY=":$(head -n 1 "$tmp/display")"
  openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
  local wm=$!
  pids+=($wm)
  for _ in $(seq 1 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm" 2>/dev/null || return 1
    sleep 0.1
  done
  echo "openbox did not take the screen in 60 s: $(cat "$tmp/openbox.log")" >&2
  exit 1
}
for attempt in 1 2 3; do
  start_desktop && break
  echo "openbox could not use display $DISPLAY: $(cat "$tmp/openbox.log")" >&2
  [ "$attempt" = 3 ] && exit 1
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  pids=()
done
QT_QPA_PLATFORM=xcb "$@"
