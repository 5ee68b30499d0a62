#!/usr/bin/env bash
# Throughput and peak memory of brovin-calc on a generated file (not a test): its series
# together (three runs, precise digits, standard input), then sorted by date.
# Usage: bench/batch_throughput.sh [BUILD_DIR [ROWS [SERIES]]]
#   BUILD_DIR defaults to build/, ROWS to 2000000, SERIES to 20000.
# Prints the wall time, rows per second and the peak resident memory of each run.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
rows="${2:-2000000}"
series="${3:-20000}"
calc="$build/batch/brovin-calc"
generate="$build/bench/batch_generate"
for program in "$calc" "$generate"; do
  [ -x "$program" ] || { echo "error: $program not found: build the project first" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "error: /usr/bin/time not found (Debian package: time)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$generate" "$rows" "$series" > "$work/input.csv"
echo "input: $rows rows in $series series, $(du -m "$work/input.csv" | cut -f1) MB"

measure() { # label, then the command line
  local label="$1"; shift
  /usr/bin/time -v "$@" > "$work/output.csv" 2> "$work/time.txt" || true
  local wall rss seconds
  wall="$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")"
  rss="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")"
  seconds="$(awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }' <<< "$wall")"
  awk -v label="$label" -v rows="$rows" -v s="$seconds" -v rss="$rss" 'BEGIN {
    printf "%-22s %6.2f s  %5.2f million rows/s  peak RSS %5.1f MB\n",
           label, s, (s > 0 ? rows / s / 1e6 : 0), rss / 1024 }'
}

for run in 1 2 3; do
  measure "patterns, run $run" "$calc" --year 2025 "$work/input.csv"
done
measure "precise" "$calc" --precise --year 2025 "$work/input.csv"
measure "standard input" sh -c "\"$calc\" --year 2025 < \"$work/input.csv\""
echo "series written: $(( $(wc -l < "$work/output.csv") - 1 ))"
cp "$work/output.csv" "$work/together.csv"

# The same rows as a field book sorted by date: every series comes back after all the others,
# so every row is held until the file ends. The results are the same.
"$generate" "$rows" "$series" by-date > "$work/input.csv"
measure "sorted by date" "$calc" --year 2025 "$work/input.csv"
cmp -s "$work/output.csv" "$work/together.csv" && echo "sorted by date: the same results" \
  || { echo "error: the results differ when the file is sorted by date" >&2; exit 1; }
