#!/usr/bin/env bash
# Builds Brovin and runs every test headless: offscreen, and the tests of real key presses
# and clicks each on a virtual X server of its own (xvfb-run, see tests/CMakeLists.txt).
# BROVIN_BUILD_DIR and extra arguments (passed to cmake) let CI reuse it for other builds.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${BROVIN_PACKAGES[@]}" "${BROVIN_TEST_PACKAGES[@]}"
dir="${BROVIN_BUILD_DIR:-$BROVIN_ROOT/build-tests}"
configure_and_build "$dir" "$@"

say "Running the tests"
export QT_QPA_PLATFORM=offscreen
export QTEST_FUNCTION_TIMEOUT="${QTEST_FUNCTION_TIMEOUT:-120000}"
ctest --test-dir "$dir" --output-on-failure --timeout 600 | tee "$dir/ctest.log" \
  || fail "some tests failed (see above)"
say "All tests passed"
