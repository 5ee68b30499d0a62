#!/usr/bin/env bash
# Qt for Windows (x86_64-w64-mingw32), built once from Debian's qt6-base source package and
# kept in a cache folder outside the clone. Sourced by build-windows.sh and by CI.
# Needs common.sh to be sourced first.

BROVIN_QT_VERSION=6.4.2
BROVIN_MINGW=x86_64-w64-mingw32

# What Brovin uses of Qt and no more. Debian's source leaves out wintab, iaccessible2 and
# sqlite, so tablet events and sql are off; OpenGL stays on because the Windows platform
# plugin of this Qt does not compile without it.
BROVIN_QT_OPTIONS=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF
)

windows_qt_key() {
  printf '%s\n' "$BROVIN_QT_VERSION" "${BROVIN_QT_OPTIONS[@]}" \
    "$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || echo none)" \
    | sha256sum | cut -c1-12
}

# The cache folder: BROVIN_CACHE_DIR, else XDG_CACHE_HOME, else ~/.cache.
windows_qt_prefix() {
  local cache="${BROVIN_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/brovin}"
  printf '%s/qt-%s-%s-%s\n' "$cache" "$BROVIN_QT_VERSION" "$BROVIN_MINGW" "$(windows_qt_key)"
}

windows_qt_ready() {
  [ -f "$(windows_qt_prefix)/.complete" ]
}

BROVIN_WINDOWS_PACKAGES=(
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 ninja-build cmake
  qt6-base-dev qt6-base-dev-tools xz-utils ca-certificates
)

# Fetches the source tarball through a private apt configuration: the machine's own
# sources and lists are left as they are.
fetch_qt_source() {
  local work="$1" apt="$1/apt"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/sources.list.d"
  cat >"$apt/sources.list" <<SOURCES
deb-src http://deb.debian.org/debian bookworm main
SOURCES
  local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
              -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
              -o "APT::Sandbox::User=root")
  say "Fetching Debian's qt6-base source (private apt configuration in $apt)"
  apt-get "${opts[@]}" update -q >&2 || fail "could not read Debian's source index"
  # The same Debian revision as the installed qt6-base-dev, when that is the Qt version we build.
  local version
  version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null || true)
  case "$version" in "$BROVIN_QT_VERSION"*) ;; *) version="" ;; esac
  (cd "$work" && apt-get "${opts[@]}" source --download-only "qt6-base${version:+=$version}" >&2) \
    || fail "could not download the qt6-base source package"
  local orig
  orig=$(ls "$work"/qt6-base_"$BROVIN_QT_VERSION"*.orig.tar.* 2>/dev/null | head -n 1)
  [ -n "$orig" ] || fail "the qt6-base source tarball was not downloaded"
  say "Unpacking $(basename "$orig")"
  rm -rf "$work/src" && mkdir -p "$work/src"
  tar -xf "$orig" -C "$work/src" --strip-components=1 || fail "could not unpack $orig"
}

write_mingw_toolchain() {
  cat >"$1" <<'TOOLCHAIN'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TOOLCHAIN
}

# Builds and installs Qt into the cache folder unless a matching build is there.
ensure_windows_qt() {
  ensure_packages "${BROVIN_WINDOWS_PACKAGES[@]}"
  local prefix
  prefix=$(windows_qt_prefix)
  if windows_qt_ready; then
    say "Qt $BROVIN_QT_VERSION for Windows: cached in $prefix"
    return 0
  fi
  local work="$prefix.work" start=$SECONDS
  say "Qt $BROVIN_QT_VERSION for Windows is not cached: building it into $prefix (long: about 25 minutes on 2 cores)"
  mkdir -p "$work"
  [ -f "$work/src/CMakeLists.txt" ] || fetch_qt_source "$work"
  write_mingw_toolchain "$work/mingw.cmake"
  cmake -S "$work/src" -B "$work/build" "${BROVIN_QT_OPTIONS[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$work/mingw.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2 \
    || fail "configuring Qt for Windows failed (see above)"
  cmake --build "$work/build" --parallel "$(nproc)" >&2 || fail "building Qt for Windows failed (see above)"
  cmake --install "$work/build" >&2 || fail "installing Qt for Windows failed (see above)"
  touch "$prefix/.complete"
  rm -rf "$work"
  say "Qt $BROVIN_QT_VERSION for Windows built in $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s: $prefix"
}
