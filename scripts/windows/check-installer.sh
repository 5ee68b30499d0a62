#!/usr/bin/env bash
# Checks the Windows setup program under Wine, as a user would meet it:
#   scripts/windows/check-installer.sh [BUILD_DIR]
# In a fresh Wine prefix (BUILD_DIR/wineprefix-setup) on a virtual X server of its own:
# a silent install; the files, the Start-menu shortcut and the Add/Remove Programs entry;
# the installed brovin.exe maps its main window (saved as docs/screenshot-windows.png) and its
# About box stays off the taskbar; the installed brovin-calc.exe prints exactly what the Linux
# build prints; a silent uninstall leaves no file, shortcut or registry entry behind.
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"
source "$BROVIN_ROOT/scripts/windows/wine.sh"

dir="${1:-$BROVIN_ROOT/build-windows}"
stage="$dir/app/windows/setup/stage"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$dir/CMakeCache.txt" 2>/dev/null)"
IFS=. read -r major minor _ revision <<<"$version"
release="$major.$minor.$revision"
setup="$BROVIN_ROOT/dist/brovin-$release-x64-setup.exe"
[ -n "$version" ] && [ -f "$setup" ] && [ -d "$stage" ] \
  || fail "no setup program for the build in $dir: run scripts/build-windows.sh first"
ensure_packages "${BROVIN_WINE_PACKAGES[@]}"
start=$SECONDS

passed=0
failed=0
check() { # check WHAT COMMAND...
  local what="$1"
  shift
  if "$@"; then
    printf '  ok   %s\n' "$what"
    passed=$((passed + 1))
  else
    printf '  FAIL %s\n' "$what"
    failed=$((failed + 1))
  fi
}

start_xvfb
trap stop_wine_and_xvfb EXIT
say "A fresh Wine prefix for the setup program"
new_wine_prefix "$dir/wineprefix-setup"

drive_c="$WINEPREFIX/drive_c"
installed="$drive_c/Program Files/Brovin"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Brovin.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brovin'
# One registry value as text: REG_SZ as it is, REG_DWORD as its hexadecimal form.
reg_value() {
  wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' \
    | sed -n "s/^ *$1 *REG_[A-Z]* *//p"
}
same_files() { # the staged files are all installed, byte for byte
  local f
  while IFS= read -r -d '' f; do
    cmp -s "$f" "$installed/${f#"$stage/"}" || { echo "    differs or missing: ${f#"$stage/"}"; return 1; }
  done < <(find "$stage" -type f -print0)
}
nothing_left() {
  [ ! -e "$installed" ] && [ ! -e "$shortcut" ] && ! wine reg query "$key" >/dev/null 2>&1
}

say "Installing silently: $(basename "$setup") /S"
status=0
wine "$setup" /S || status=$?
wineserver -w
check "the setup program ends with status 0 (it ended with $status)" test "$status" -eq 0
check "every staged file is installed in C:\\Program Files\\Brovin" same_files
check "the uninstaller is installed" test -f "$installed/uninstall.exe"
check "the Start-menu shortcut Brovin starts brovin.exe" \
  grep -aq 'C:\\Program Files\\Brovin\\brovin.exe' "$shortcut"
check "Add/Remove Programs: DisplayName Brovin" test "$(reg_value DisplayName)" = "Brovin"
check "Add/Remove Programs: DisplayVersion $release" test "$(reg_value DisplayVersion)" = "$release"
check "Add/Remove Programs: Publisher" test "$(reg_value Publisher)" = "the Brovin project"
check "Add/Remove Programs: DisplayIcon" \
  test "$(reg_value DisplayIcon)" = 'C:\Program Files\Brovin\brovin.exe,0'
check "Add/Remove Programs: UninstallString" \
  test "$(reg_value UninstallString)" = '"C:\Program Files\Brovin\uninstall.exe"'
size_kib=$(($(reg_value EstimatedSize)))
staged_kib=$(($(du -sk --apparent-size "$stage" | cut -f1)))
check "Add/Remove Programs: EstimatedSize $size_kib KiB, about the installed $staged_kib KiB" \
  test "$size_kib" -ge "$staged_kib" -a "$size_kib" -le $((staged_kib + 1024))

say "Starting the installed brovin.exe"
title="Расчет потерь урожая картофеля"
wine 'C:\Program Files\Brovin\brovin.exe' &
window=""
for _ in $(seq 300); do
  window="$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1 || true)"
  [ -n "$window" ] && break
  sleep 0.1
done
check "brovin.exe maps its main window" test -n "$window"
if [ -n "$window" ]; then
  sleep 2 # the first paint
  geometry="$(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')"
  # 6732 x 8184 twips at 15 twips per pixel; without a window manager Wine's X window is the
  # client area alone.
  check "the main window's client area is 449 x 546 pixels (it is $geometry)" \
    test "$geometry" = "449x546"
  screenshot="$BROVIN_ROOT/docs/screenshot-windows.png"
  check "a screenshot of the main window: docs/screenshot-windows.png" \
    import -window "$window" "$screenshot"

  # A click on Picture2 (the umbrella in the top-left corner) opens the About box.
  xdotool mousemove --window "$window" 28 30 click 1
  about=""
  for _ in $(seq 100); do
    about="$(xdotool search --onlyvisible --name '^About Brovin$' 2>/dev/null | head -n 1 || true)"
    [ -n "$about" ] && break
    sleep 0.1
  done
  check "a click on the picture opens the About box" test -n "$about"
  if [ -n "$about" ]; then
    # Wine tells the X desktop that an owned window has no taskbar entry.
    check "the About box is kept off the taskbar (_NET_WM_STATE_SKIP_TASKBAR)" \
      bash -c "xprop -id '$about' _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR"
    check "the main window keeps its taskbar entry" \
      bash -c "! xprop -id '$window' _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR"
  fi
fi
wineserver -k
wineserver -w

say "The installed brovin-calc.exe beside the Linux build"
# The Linux output: from a Linux build's brovin-calc when there is one, else the example's
# output kept in the sources (the Linux tests keep that equal to what the Linux build prints).
linux_calc="${BROVIN_LINUX_CALC:-}"
for candidate in "$BROVIN_ROOT/build-tests/batch/brovin-calc" "$BROVIN_ROOT/build/batch/brovin-calc"; do
  [ -z "$linux_calc" ] && [ -x "$candidate" ] && linux_calc="$candidate"
done
out="$dir/installer-check"
rm -rf "$out" && mkdir -p "$out"
cd "$BROVIN_ROOT"
if [ -n "$linux_calc" ]; then
  linux_status=0
  "$linux_calc" batch/examples/fields.csv >"$out/linux.csv" 2>"$out/linux.err" || linux_status=$?
  what="the Linux build's ($linux_calc)"
else
  cp batch/examples/fields-output.csv "$out/linux.csv"
  cp batch/examples/fields-errors.txt "$out/linux.err"
  linux_status=1
  what="batch/examples/fields-output.csv"
fi
# The same relative path on both sides, so that the messages name the file alike.
calc='C:\Program Files\Brovin\brovin-calc.exe'
windows_status=0
wine "$calc" batch/examples/fields.csv >"$out/windows.csv" 2>"$out/windows.err" || windows_status=$?
check "brovin-calc.exe's standard output is byte for byte $what" cmp "$out/linux.csv" "$out/windows.csv"
check "brovin-calc.exe writes LF line ends, no CR" bash -c "! grep -q $'\r' '$out/windows.csv'"
check "brovin-calc.exe's standard error is the Linux build's" cmp "$out/linux.err" "$out/windows.err"
check "brovin-calc.exe's exit status is the Linux build's ($linux_status)" \
  test "$windows_status" -eq "$linux_status"
for format in png pdf; do
  wine "$calc" --plot "$(windows_path "$out/plots-$format")" --plot-format "$format" \
    batch/examples/fields.csv >"$out/windows-$format.csv" 2>/dev/null || true
  check "brovin-calc.exe --plot-format $format: the same results" cmp "$out/linux.csv" "$out/windows-$format.csv"
  check "brovin-calc.exe --plot-format $format: a plot of each completed series" \
    test "$(cd "$out/plots-$format" 2>/dev/null && ls | tr '\n' ' ')" = \
    "plot_1_untreated.$format plot_2_late_variety.$format plot_7.$format "
done
check "brovin-calc.exe has no SVG plots (no Qt Svg on Windows)" \
  bash -c "wine '$calc' --plot-format svg 2>&1 | grep -q 'the plot formats are png and pdf'"
wineserver -w

say "Uninstalling silently: uninstall.exe /S"
status=0
wine 'C:\Program Files\Brovin\uninstall.exe' /S || status=$?
wineserver -w # the uninstaller goes on from a copy of itself in the temporary folder
check "the uninstaller ends with status 0 (it ended with $status)" test "$status" -eq 0
check "no file, shortcut or Add/Remove Programs entry is left" nothing_left
[ -e "$installed" ] && find "$installed" >&2

say "The setup check took $((SECONDS - start)) s under Wine"
echo "windows setup check: $passed passed, $failed failed"
[ "$failed" -eq 0 ] || fail "the setup program failed $failed check(s) (see above)"
