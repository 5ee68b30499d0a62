#!/usr/bin/env bash
# Runs the cross-built Qt Test programs under Wine: scripts/windows/run-tests.sh [BUILD_DIR]
# The build must have the tests (scripts/build-windows.sh -DBROVIN_BUILD_TESTS=ON) and Wine as
# CTest's emulator (-DCMAKE_CROSSCOMPILING_EMULATOR=...wine), as scripts/check-windows.sh
# builds it. Every test runs offscreen except the ones that read native windows back; Wine
# gets a virtual X server of its own and a fresh prefix in BUILD_DIR/wineprefix-tests.
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"
source "$BROVIN_ROOT/scripts/windows/qt.sh"
source "$BROVIN_ROOT/scripts/windows/wine.sh"

dir="${1:-$BROVIN_ROOT/build-windows}"
[ -f "$dir/CTestTestfile.cmake" ] && grep -q '^BROVIN_BUILD_TESTS:BOOL=ON' "$dir/CMakeCache.txt" \
  || fail "no tests built in $dir: run scripts/check-windows.sh, or build-windows.sh -DBROVIN_BUILD_TESTS=ON"
ensure_packages "${BROVIN_WINE_PACKAGES[@]}"
start=$SECONDS

start_xvfb
trap stop_wine_and_xvfb EXIT
say "A fresh Wine prefix for the tests"
new_wine_prefix "$dir/wineprefix-tests"

# The Qt libraries from the cached Qt and the MinGW runtime from the compiler, found through
# WINEPATH.
qt="$(windows_qt_prefix)"
runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
WINEPATH="$(windows_path "$qt/bin");$(windows_path "$runtime");$(windows_path /usr/x86_64-w64-mingw32/lib)"
export WINEPATH
export QTEST_FUNCTION_TIMEOUT="${QTEST_FUNCTION_TIMEOUT:-300000}"
# Wine keeps every QT_ variable of this machine from Windows programs (they would mislead a
# Windows Qt), so the tests' Qt settings go into the prefix's own environment: its plugins;
# offscreen unless a test asks for the Windows platform on its command line, with the fonts
# the Linux tests use (offscreen Qt on Windows reads font files from a folder, and has none
# of its own); and the test log on standard output (without a console, Qt Test on Windows
# writes it to the debugger).
fonts=/usr/share/fonts/truetype/liberation
set_windows_environment QT_PLUGIN_PATH "$(windows_path "$qt/plugins")"
set_windows_environment QT_QPA_PLATFORM offscreen
set_windows_environment QT_QPA_FONTDIR "$(windows_path "$fonts")"
set_windows_environment QT_FORCE_STDERR_LOGGING 1

say "Running the Windows tests under Wine"
status=0
ctest --test-dir "$dir" --output-on-failure --timeout 900 | tee "$dir/ctest-wine.log" || status=1
say "The Windows tests took $((SECONDS - start)) s under Wine"
[ "$status" -eq 0 ] || fail "some Windows tests failed under Wine (see above)"
