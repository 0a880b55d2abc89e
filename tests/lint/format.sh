#!/usr/bin/env bash
# Every C++ file of the project is formatted as .clang-format says.
set -u
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
if ! command -v clang-format >/dev/null; then
  echo "SKIPPED: clang-format is not installed"
  exit 77
fi
bad=0
while IFS= read -r file; do
  if ! clang-format --dry-run -Werror "$file" >/dev/null 2>&1; then
    echo "FAIL: $file is not clang-formatted"
    bad=1
  fi
done < <(find src tests bench -name '*.cpp' -o -name '*.h')
exit $bad
