#!/usr/bin/env bash
# Running Windows programs under Wine for the checks: a virtual X server of their own and a
# Wine prefix that reports Windows 10. Sourced after common.sh.

# Debian's `wine` launcher runs 64-bit programs with `wine64` (no 32-bit Wine is needed: the
# programs, the tests and the setup program are all 64-bit). Wine shows the programs this
# machine's fonts: Liberation Sans is the one the window asks for where Windows' own are missing.
BROVIN_WINE_PACKAGES=(wine wine64 xvfb x11-utils xdotool imagemagick fonts-liberation)

_brovin_xvfb_pid=""

# Starts Xvfb on a free display and waits until it answers. Wine needs a live display even for
# programs that show nothing: with a display that is gone or still starting it fails to load
# programs at all (c0000135).
start_xvfb() {
  local display=90
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
  done
  Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  _brovin_xvfb_pid=$!
  export DISPLAY=":$display"
  local _
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "the virtual X server on $DISPLAY did not start"
}

# Ends what runs in the prefix, then the X server this script started.
stop_wine_and_xvfb() {
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
  fi
  if [ -n "$_brovin_xvfb_pid" ]; then
    kill "$_brovin_xvfb_pid" 2>/dev/null || true
    wait "$_brovin_xvfb_pid" 2>/dev/null || true
    _brovin_xvfb_pid=""
  fi
}

# new_wine_prefix DIR: a fresh 64-bit prefix in DIR (removed first), reporting Windows 10,
# without the Mono and Gecko installers' questions, and without menu entries and file
# associations on this machine's desktop for what is installed in the prefix.
new_wine_prefix() {
  export WINEPREFIX="$1" WINEARCH=win64 WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  rm -rf "$WINEPREFIX"
  mkdir -p "$(dirname "$WINEPREFIX")"
  wine wineboot -i >/dev/null 2>&1 || fail "wineboot could not create the prefix $WINEPREFIX"
  wineserver -w
  # Qt 6 wants Windows 10; a fresh prefix reports Windows 7.
  wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1 \
    || fail "could not set the Windows version of the prefix"
  wineserver -w
}

# The Windows form of a path of this machine (Z:\...).
windows_path() {
  wine winepath -w "$1" 2>/dev/null | tr -d '\r'
}

# set_windows_environment NAME VALUE: a variable that every program in the prefix gets.
set_windows_environment() {
  wine reg add 'HKCU\Environment' /v "$1" /d "$2" /f >/dev/null 2>&1 \
    || fail "could not set $1 in the Wine prefix's environment"
  wineserver -w
}
