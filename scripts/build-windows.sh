#!/usr/bin/env bash
# Builds Brovin for 64-bit Windows on Debian 12 and makes its setup program:
#   scripts/build-windows.sh [extra cmake arguments]
# Installs what is missing, builds Qt for Windows once into a cache folder (see
# scripts/windows/qt.sh), cross-compiles brovin.exe and brovin-calc.exe against it and writes
# dist/brovin-<version>-x64-setup.exe. BROVIN_WINDOWS_BUILD_DIR chooses the build folder
# (default build-windows/); the arguments go to CMake (the checks pass -DBROVIN_BUILD_TESTS=ON).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$BROVIN_ROOT/scripts/windows/qt.sh"

# The icon is drawn from our SVG by rsvg-convert and packed by ImageMagick; NSIS makes the setup.
ensure_packages "${BROVIN_WINDOWS_PACKAGES[@]}" nsis librsvg2-bin imagemagick
ensure_windows_qt
qt="$(windows_qt_prefix)"

dir="${BROVIN_WINDOWS_BUILD_DIR:-$BROVIN_ROOT/build-windows}"
dist="$BROVIN_ROOT/dist"
mkdir -p "$dir"
# Qt's own toolchain file loads this one for the compilers; the one Qt was built with is gone.
# -O2 as Debian builds its packages: at -O3 GCC 12 warns falsely (-Wrestrict) inside
# libstdc++'s string code.
write_mingw_toolchain "$dir/mingw.cmake"

say "Configuring the Windows build in $dir"
"$qt/bin/qt-cmake" -S "$BROVIN_ROOT" -B "$dir" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$dir/mingw.cmake" \
  -DBROVIN_BUILD_TESTS=OFF -DBROVIN_BUILD_BENCHMARKS=OFF \
  -DBROVIN_SETUP_OUTPUT_DIR="$dist" "$@" >&2 \
  || fail "configuring the Windows build failed (see above)"

say "Building brovin.exe and brovin-calc.exe"
cmake --build "$dir" --parallel "$(nproc)" >&2 || fail "the Windows build failed (see above)"

say "Making the setup program"
rm -f "$dist"/brovin-*-x64-setup.exe
cmake --build "$dir" --target brovin_setup >&2 || fail "the setup program could not be made (see above)"
setup="$(ls "$dist"/brovin-*-x64-setup.exe 2>/dev/null | head -n 1)"
[ -f "$setup" ] || fail "makensis wrote no setup program into $dist"
say "Built ${setup#"$BROVIN_ROOT/"} ($(du -h "$setup" | cut -f1)) with Qt from $qt"
