#!/usr/bin/env bash
# Start-up of brovin's main window beside a bare Qt window: wall time from process start to
# the end of the first paint, and peak resident memory, as medians over several runs.
#   bench/startup.sh [BUILD_DIR] [RUNS]     (defaults: build, 21)
# Runs on a virtual X server (Xvfb) when there is one, else on Qt's offscreen platform.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
runs="${2:-21}"
bare="$build/bench/bench_barewindow"
brovin="$build/bench/bench_mainwindow"
for program in "$bare" "$brovin"; do
  [ -x "$program" ] || { echo "missing $program: build the project first" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }

xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT

if command -v Xvfb >/dev/null; then
  display=99
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
  done
  Xvfb ":$display" -screen 0 800x700x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
  sleep 1
  platform="Xvfb"
else
  export QT_QPA_PLATFORM=offscreen
  platform="offscreen"
fi
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# run PROGRAM: prints "milliseconds kilobytes" of one run
run() {
  local start end kb
  start=$EPOCHREALTIME
  kb="$(/usr/bin/time -f '%M' "$1" 2>&1 >/dev/null | tail -n 1)"
  end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" -v kb="$kb" 'BEGIN { printf "%.1f %s\n", (e - s) * 1000, kb }'
}

# The two programs take turns, so that a busy moment of the machine hits both alike.
"$bare" >/dev/null 2>&1; "$brovin" >/dev/null 2>&1 # warm the file cache
results="$(mktemp)"
for _ in $(seq "$runs"); do
  echo "bare $(run "$bare")" >>"$results"
  echo "brovin $(run "$brovin")" >>"$results"
done
column() { awk -v name="$1" -v field="$2" '$1 == name { print $field }' "$results" | median; }
bare_ms="$(column bare 2)"; bare_kb="$(column bare 3)"
brovin_ms="$(column brovin 2)"; brovin_kb="$(column brovin 3)"
rm -f "$results"

echo "start to first paint, median of $runs runs on $platform:"
printf '  %-12s %8s ms %8s kB peak\n' "bare window" "$bare_ms" "$bare_kb" "brovin" "$brovin_ms" "$brovin_kb"
awk -v a="$brovin_ms" -v b="$bare_ms" -v c="$brovin_kb" -v d="$bare_kb" \
  'BEGIN { printf "  ratio        %8.2f x    %8.2f x   (aim: 1.15 x time, 1.20 x memory)\n", a / b, c / d }'
