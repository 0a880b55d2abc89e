#!/usr/bin/env bash
# The x87 format in integers (numeric/soft_extended.h), operation by operation, by hand
# (not by the tests): bench/extended_ops.cpp built for Node.js with emscripten and for this
# desktop, each timing the type's + - * / sqrt and comparison against the host's long
# double (in WebAssembly the quadruple format in software, on x86 the x87 unit), as ns an
# operation and their ratio.
#   scripts/bench_extended.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"  # for emscripten's tools
command -v em++ >/dev/null || { echo "em++ not found; bash scripts/setup.sh --web installs it" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
flags=(-std=c++20 -O2 -I"$root/src")
# Compiled and linked apart: the link's optimiser would inline each timed pass into main,
# where the WebAssembly engine leaves it in its first, unoptimised compilation.
em++ "${flags[@]}" -c "$root/bench/extended_ops.cpp" -o "$work/ops.o"
em++ "$work/ops.o" -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -o "$work/ops.js"
g++ "${flags[@]}" "$root/bench/extended_ops.cpp" -o "$work/ops"
echo "WebAssembly (Node.js $(node --version)): long double is the quadruple format in software"
node "$work/ops.js"
echo
echo "this desktop: long double is the x87 unit's"
"$work/ops"
