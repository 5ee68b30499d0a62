#!/usr/bin/env bash
# Builds Brovin and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${BROVIN_PACKAGES[@]}"
configure_and_build "$BROVIN_ROOT/build"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  fail "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): start Brovin from a desktop session"
fi
say "Starting Brovin"
exec "$BROVIN_ROOT/build/app/brovin" "$@"
