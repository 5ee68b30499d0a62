#!/usr/bin/env bash
# Builds Brovin, starts it on a virtual X server and saves a picture of its main window.
#   scripts/screenshot.sh [out.png]      (default: docs/screenshot.png)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${BROVIN_PACKAGES[@]}" xvfb x11-utils imagemagick
build="${BROVIN_BUILD_DIR:-$BROVIN_ROOT/build}"
configure_and_build "$build"

out="${1:-$BROVIN_ROOT/docs/screenshot.png}"
mkdir -p "$(dirname "$out")"

# A free display number.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done

pids=()
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[$i]}" 2>/dev/null || true
    wait "${pids[$i]}" 2>/dev/null || true
  done
}
trap cleanup EXIT

say "Starting a virtual X server on :$display"
Xvfb ":$display" -screen 0 640x640x24 -nolisten tcp >/dev/null 2>&1 &
pids+=("$!")
export DISPLAY=":$display"
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

say "Starting Brovin"
QT_QPA_PLATFORM=xcb "$build/app/brovin" &
pids+=("$!")

title="Расчет потерь урожая картофеля"
window=""
for _ in $(seq 300); do
  window="$( (xwininfo -name "$title" 2>/dev/null || true) | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')"
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "the main window did not appear"
sleep 1 # let the first paint finish

import -window "$window" "$out" || fail "could not save the picture"
say "Saved $out"
