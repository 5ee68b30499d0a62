#!/usr/bin/env bash
# Builds Brovin (the program alone: no tests, no benchmarks) and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Said before the build, not after it.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  fail "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): start Brovin from a desktop session"
fi

ensure_packages "${BROVIN_PACKAGES[@]}"
configure "$BROVIN_ROOT/build"
build_targets "$BROVIN_ROOT/build" brovin

say "Starting Brovin"
exec "$BROVIN_ROOT/build/app/brovin" "$@"
