#!/usr/bin/env bash
# The Windows checks: builds the Windows program, its tests and its setup program with the
# cached Qt for Windows, runs the tests under Wine and checks the setup program under Wine.
#   scripts/check-windows.sh
# When Qt for Windows is not cached yet, its cold build comes first. CI (.ci/run) passes
# BROVIN_CI_ELAPSED, the seconds its run has taken so far: then that build happens only if the
# whole run still fits well within CI's time (BROVIN_CI_LIMIT, 5400 s), and otherwise one line
# says that the Windows checks were skipped and why.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$BROVIN_ROOT/scripts/windows/qt.sh"

dir="${BROVIN_WINDOWS_BUILD_DIR:-$BROVIN_ROOT/build-windows}"
rm -f "$dir/ctest-wine.log"

# Estimates for this kind of machine, scaled by its cores, from measured runs on 2 cores: the
# cold Qt build took 24 minutes (plus a few for fetching and configuring); the Windows build,
# the tests under Wine and the setup check 11 minutes with a warm Qt (15 allowed here).
cores="$(nproc)"
qt_estimate=$((1440 * 2 / cores + 180))
checks_estimate=$((900 * 2 / cores))
if ! windows_qt_ready && [ -n "${BROVIN_CI_ELAPSED:-}" ]; then
  limit="${BROVIN_CI_LIMIT:-5400}"
  # "Well within": the run must end by four fifths of the limit.
  finish=$((BROVIN_CI_ELAPSED + qt_estimate + checks_estimate))
  if [ "$finish" -gt $((limit * 4 / 5)) ]; then
    echo "Windows checks skipped: Qt for Windows is not cached in $(dirname "$(windows_qt_prefix)"), and building it (about $((qt_estimate / 60)) min on $cores cores) would bring this run to about $((finish / 60)) of its $((limit / 60)) minutes; run scripts/build-windows.sh once to fill the cache."
    exit 0
  fi
fi

source "$BROVIN_ROOT/scripts/windows/wine.sh"
ensure_packages "${BROVIN_WINE_PACKAGES[@]}"
start=$SECONDS
BROVIN_WINDOWS_BUILD_DIR="$dir" "$BROVIN_ROOT/scripts/build-windows.sh" \
  -DBROVIN_BUILD_TESTS=ON -DBROVIN_WERROR=ON -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v wine)"
built=$SECONDS
"$BROVIN_ROOT/scripts/windows/run-tests.sh" "$dir"
tested=$SECONDS
"$BROVIN_ROOT/scripts/windows/check-installer.sh" "$dir"
say "Windows checks: build $((built - start)) s, tests under Wine $((tested - built)) s, setup check $((SECONDS - tested)) s"
