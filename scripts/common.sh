#!/usr/bin/env bash
# Shared by the run and test scripts: install what is missing, configure, build.
set -euo pipefail

BROVIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

say()  { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }
fail() { printf 'error: %s\n' "$*" >&2; exit 1; }

# Debian packages the program's build needs.
BROVIN_PACKAGES=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  fonts-liberation
  libxcb1-dev
)

# What the tests and the benchmarks add: Google Benchmark, and a virtual X server with
# xdotool for the tests of real key presses and clicks (xvfb-run needs xauth, which xvfb only
# recommends).
BROVIN_TEST_PACKAGES=(
  libbenchmark-dev
  xvfb xauth xdotool
)

missing_packages() {
  local p missing=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  printf '%s\n' "${missing[@]}"
}

ensure_packages() {
  command -v dpkg-query >/dev/null || fail "this script needs a Debian system (dpkg-query not found)"
  local missing
  mapfile -t missing < <(missing_packages "$@" | sed '/^$/d')
  [ "${#missing[@]}" -eq 0 ] && return 0
  say "Installing missing Debian packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null; then
      sudo=(sudo)
    else
      fail "missing packages: ${missing[*]}. Run as root or install sudo, then try again."
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q >&2 || fail "apt-get update failed; missing packages: ${missing[*]}"
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >&2 \
    || fail "could not install: ${missing[*]}"
}

# configure BUILD_DIR [extra cmake args...]
configure() {
  local dir="$1"; shift
  say "Configuring in $dir"
  cmake -S "$BROVIN_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >&2 \
    || fail "cmake configuration failed (see above)"
}

# build_targets BUILD_DIR [target...]: the targets named, or everything.
build_targets() {
  local dir="$1"; shift
  local targets=()
  [ "$#" -gt 0 ] && targets=(--target "$@")
  say "Building${targets[*]:+ $*}"
  cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}" >&2 || fail "build failed (see above)"
}

# configure_and_build BUILD_DIR [extra cmake args...]
configure_and_build() {
  local dir="$1"; shift
  configure "$dir" "$@"
  build_targets "$dir"
}
