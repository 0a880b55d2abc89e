#!/usr/bin/env bash
# Every C++ file of the project is named as .clang-tidy says (readability-identifier-naming),
# read through the configured tree's compile commands: bash naming.sh BUILD_TREE.
set -u
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
tree="${1:-}"
if ! command -v clang-tidy >/dev/null || ! command -v run-clang-tidy >/dev/null; then
  echo "SKIPPED: clang-tidy is not installed"
  exit 77
fi
if [[ -z "$tree" || ! -f "$tree/compile_commands.json" ]]; then
  echo "SKIPPED: no compile commands in '$tree' (the tree was configured without them)"
  exit 77
fi
report="$(mktemp)"
trap 'rm -f "$report"' EXIT
status=0
# A GCC tree's own warning options (-Wno-restrict) are unknown to clang: not a fault of a name.
run-clang-tidy -quiet -p "$tree" -extra-arg=-Wno-unknown-warning-option -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
  -header-filter="^$source_dir/(src|tests|bench)/" "^$source_dir/(src|tests|bench)/" \
  >"$report" 2>&1 || status=$?
# Each wrong name once, with where it is and what it should be.
names="$(sed 's/\x1b\[[0-9;]*m//g' "$report" | grep -A3 -E '^/.*(warning|error): ' | grep -v '^--$')"
if [[ $status -ne 0 || -n "$names" ]]; then
  if [[ -n "$names" ]]; then
    echo "FAIL: names that break the style (.clang-tidy):"
    echo "$names"
  else
    echo "FAIL: clang-tidy could not read the sources:"
    tail -n 40 "$report"
  fi
  exit 1
fi
echo "every name as .clang-tidy says"
