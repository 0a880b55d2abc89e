#!/usr/bin/env bash
# A design on the command line loads no library of the window's (SDL2, X11, ALSA) or of the
# PDF writer's (cairo, its fonts): only the C and C++ runtimes and the PNG writer's. A
# sweep of thousands of designs in a script is what would pay for each one loaded and never
# used. (How long a start takes beside an empty program is the benchmark's figure:
# scripts/bench_headless.sh.) Read from the dynamic loader's own account (glibc's LD_DEBUG).
#   loaded_libraries.sh TARVONE
set -uo pipefail
tarvone="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
LD_DEBUG=files "$tarvone" dish --frequency 10.368 --diameter 0.6 --fd 0.45 --format json \
  >/dev/null 2>"$work/loader" || { echo "FAIL: the design did not run"; cat "$work/loader"; exit 1; }
loaded="$(sed -n 's/.*file=\([^ ]*\) \[.*/\1/p' "$work/loader" | sort -u)"
if [[ -z "$loaded" ]]; then
  echo "SKIPPED: this system's loader does not tell what it loads (LD_DEBUG)"
  exit 77
fi
# The runtimes, the PNG writer's libpng and zlib; the sanitizers' runtimes in their build.
allowed='^(libc|libm|libstdc\+\+|libgcc_s|libpng16|libz|libasan|libubsan|libdl|libpthread|librt)\.so'
unwanted="$(grep -Ev "$allowed" <<<"$loaded" || true)"
if [[ -n "$unwanted" ]]; then
  echo "FAIL: a design loads libraries it never uses:"
  sed 's/^/  /' <<<"$unwanted"
  exit 1
fi
echo "a design loads $(wc -l <<<"$loaded") libraries: $(tr '\n' ' ' <<<"$loaded")"
