#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs each for a bounded time from its corpus in
# tests/fuzz/corpus/. Any finding fails the run; the crashing input is left in
# build-fuzz/findings/.
#   scripts/run-fuzzers.sh            about 10 seconds per target
#   FUZZ_SECONDS=600 scripts/run-fuzzers.sh fuzz_calculation   longer, one target
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages cmake make clang libclang-rt-14-dev
dir="$BROVIN_ROOT/build-fuzz"
CC=clang CXX=clang++ configure_and_build "$dir" -DBROVIN_FUZZ=ON -DBROVIN_BUILD_GUI=OFF \
  -DBROVIN_BUILD_TESTS=OFF -DBROVIN_BUILD_BENCHMARKS=OFF -DBROVIN_SANITIZE=ON

seconds="${FUZZ_SECONDS:-10}"
targets=("$@")
[ "${#targets[@]}" -gt 0 ] || mapfile -t targets < <(cd "$BROVIN_ROOT/tests/fuzz/corpus" && ls)
mkdir -p "$dir/findings"
status=0
for target in "${targets[@]}"; do
  say "Fuzzing $target for ${seconds}s"
  work="$dir/corpus/$target"
  mkdir -p "$work"
  cp -n "$BROVIN_ROOT/tests/fuzz/corpus/$target/"* "$work/" 2>/dev/null || true
  if ! "$dir/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="$dir/findings/$target-" \
      "$work" > "$dir/findings/$target.log" 2>&1; then
    tail -n 40 "$dir/findings/$target.log" >&2
    printf 'error: %s found a failing input (see %s)\n' "$target" "$dir/findings" >&2
    status=1
  else
    grep -E '^stat::number_of_executed_units' "$dir/findings/$target.log" >&2 || true
  fi
done
[ "$status" -eq 0 ] && say "No fuzzer found anything"
exit "$status"
