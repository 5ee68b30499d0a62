#!/usr/bin/env bash
# Cross-compiles the Windows system services of the About box (registry, file test, program
# start) and their check program with MinGW-w64, so that the Windows layer stays buildable.
# Runs the check under Wine when Wine is installed; otherwise only builds it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages g++-mingw-w64-x86-64
cxx=x86_64-w64-mingw32-g++
command -v "$cxx" >/dev/null || fail "$cxx not found"

out="${BROVIN_BUILD_DIR:-$BROVIN_ROOT/build-windows-layer}"
mkdir -p "$out"
platform="$BROVIN_ROOT/platform"

say "Cross-compiling the Windows layer"
"$cxx" -std=c++20 -Wall -Wextra -Werror -O2 -I"$BROVIN_ROOT/platform" \
  "$platform/sysinfo.cpp" "$platform/windowsplatform.cpp" \
  "$BROVIN_ROOT/tests/about/windows/check_windows_layer.cpp" \
  -static -ladvapi32 -o "$out/check_windows_layer.exe" \
  || fail "the Windows layer does not build (see above)"
say "Built $out/check_windows_layer.exe"

wine=$(command -v wine64 || command -v wine || true)
if [ -n "$wine" ]; then
  say "Running the check under Wine"
  WINEDEBUG=-all WINEPREFIX="$out/wineprefix" "$wine" "$out/check_windows_layer.exe" \
    || fail "the Windows layer check failed (see above)"
else
  say "Wine is not installed: the check was built, not run"
fi
