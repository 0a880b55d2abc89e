#!/usr/bin/env bash
# The feed's rooms take the portable functions alone: under TARVONE_PORTABLE_MATH_ONLY (as
# src/feed and src/feed_plot are built) a host function named without its portable:: does
# not compile, nor does the host functions' header, while the portable call does. A Log
# left bare would otherwise compile, pass on the desktop and change the page's digits.
set -u
cd "$(dirname "${BASH_SOURCE[0]}")/../.." || exit 1
compiler="${CXX:-c++}"
if ! command -v "$compiler" >/dev/null; then
  echo "SKIPPED: no C++ compiler"
  exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
compiles() {  # compiles NAME SOURCE: 0 when the source compiles as a feed source
  printf '%s\n' "$2" >"$work/$1.cpp"
  "$compiler" -std=c++20 -fsyntax-only -DTARVONE_PORTABLE_MATH_ONLY -Isrc "$work/$1.cpp" \
    >"$work/$1.log" 2>&1
}
bad=0
portable='#include "numeric/portable_math.h"'
if ! compiles portable "$portable
tarvone::Extended F(tarvone::Extended x) { return tarvone::portable::Log(x); }"; then
  echo "FAIL: a portable call does not compile:"; cat "$work/portable.log"; bad=1
fi
if compiles bare "$portable
namespace tarvone { Extended F(Extended x) { return Log(x) + Exp(x) + Sin(x); } }"; then
  echo "FAIL: Log without portable:: compiles in a feed source"; bad=1
elif ! grep -q "Log.\{1,3\} was not declared\|undeclared identifier 'Log'" "$work/bare.log"; then
  echo "FAIL: Log without portable:: refused for another reason:"; cat "$work/bare.log"; bad=1
fi
if compiles host '#include "numeric/extended_math.h"'; then
  echo "FAIL: numeric/extended_math.h compiles in a feed source"; bad=1
elif ! grep -q "portable_math.h alone" "$work/host.log"; then
  echo "FAIL: numeric/extended_math.h refused without saying why:"; cat "$work/host.log"; bad=1
fi
exit $bad
