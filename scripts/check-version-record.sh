#!/usr/bin/env bash
# Keeps the Windows version record valid: configures the resource script from the project
# version, compiles it with mingw-w64's windres, reads the compiled record back and compares it
# with the project's version, name and description.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

WINDRES=x86_64-w64-mingw32-windres
ensure_packages "${BROVIN_PACKAGES[@]}" binutils-mingw-w64-x86-64 gcc-mingw-w64-x86-64-win32

dir="${BROVIN_VERSION_RECORD_DIR:-$BROVIN_ROOT/build-version-record}"
say "Configuring in $dir"
cmake -S "$BROVIN_ROOT" -B "$dir" -DBROVIN_BUILD_TESTS=OFF -DBROVIN_BUILD_BENCHMARKS=OFF >&2 \
  || fail "cmake configuration failed (see above)"

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$dir/CMakeCache.txt"; }
version="$(cache_value CMAKE_PROJECT_VERSION)"
name="$(cache_value CMAKE_PROJECT_NAME)"
comment="$(cache_value CMAKE_PROJECT_DESCRIPTION)"
IFS=. read -r major minor patch revision <<<"$version"
[ -n "$revision" ] || fail "the project version $version does not have four parts"
numbers="$major, $minor, $patch, $revision"
text="$(printf '%d.%02d.%04d' "$major" "$minor" "$revision")"

say "Compiling the version record with $WINDRES"
rc="$dir/app/brovin.rc"
[ -f "$rc" ] || fail "configuring did not produce ${rc#"$dir/"}"
"$WINDRES" -i "$rc" -O coff -o "$dir/brovin-rc.o" || fail "$WINDRES rejects ${rc#"$dir/"} as an object"
"$WINDRES" -i "$rc" -O res -o "$dir/brovin.res" || fail "$WINDRES rejects ${rc#"$dir/"}"
decompiled="$("$WINDRES" -i "$dir/brovin.res" -O rc)" || fail "$WINDRES cannot read the compiled record back"

# windres writes text beyond ASCII as L"\xNNNN..." escapes: turn them back into UTF-8.
value_of() {
  local line
  line="$(grep -m1 "VALUE \"$1\"," <<<"$decompiled")" || return 1
  line="${line#*\", }"
  line="${line#L}"
  line="${line#\"}"
  line="${line%\"}"
  LC_ALL=C.UTF-8 printf '%b' "${line//\\x/\\u}"
}

failures=0
expect() {
  local what="$1" want="$2" got="$3"
  if [ "$got" = "$want" ]; then
    printf '  ok  %-16s %s\n' "$what" "$got"
  else
    printf '  BAD %-16s %s (expected %s)\n' "$what" "$got" "$want"
    failures=$((failures + 1))
  fi
}
expect FILEVERSION "$numbers" "$(sed -n 's/^ *FILEVERSION //p' <<<"$decompiled")"
expect PRODUCTVERSION "$numbers" "$(sed -n 's/^ *PRODUCTVERSION //p' <<<"$decompiled")"
expect FileVersion "$text" "$(value_of FileVersion)"
expect ProductVersion "$text" "$(value_of ProductVersion)"
expect ProductName "$name" "$(value_of ProductName)"
expect InternalName "$name" "$(value_of InternalName)"
expect Comments "$comment" "$(value_of Comments)"

if [ "$failures" -ne 0 ]; then
  echo "version record check: 0 passed, 1 failed"
  fail "the compiled version record differs from the project's in $failures field(s)"
fi
echo "version record check: 1 passed, 0 failed"
