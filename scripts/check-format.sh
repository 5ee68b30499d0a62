#!/usr/bin/env bash
# Fails when a C++ file differs from what .clang-format makes of it, and names the files.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages clang-format git
cd "$BROVIN_ROOT"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
[ "${#files[@]}" -gt 0 ] || fail "no C++ files found (is this a git checkout?)"
unformatted=()
for file in "${files[@]}"; do
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ "${#unformatted[@]}" -gt 0 ]; then
  printf '  %s\n' "${unformatted[@]}" >&2
  fail "${#unformatted[@]} file(s) differ from .clang-format: run clang-format -i on them"
fi
say "All ${#files[@]} C++ files are formatted ($(clang-format --version))"
