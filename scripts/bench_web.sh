#!/usr/bin/env bash
# The web page at rest, measured in Debian's chromium (by hand, not by the tests):
#   scripts/bench_web.sh [SITE_DIR ...]        (default: build-web)
# For each built page (give two, the page of main before a change and after it, for a
# last column of before / after): the timer and frame callbacks a second in the menu and
# in the dish screen's blinking field, the canvas updates and their scan lines, and the
# main thread's busy time (DevTools' TaskDuration) beside a static page and the floor
# page (a canvas of the same size toggling one cursor at the blink's rate), over WINDOWS
# windows of SECONDS s (default 5 of 10), all pages in the same windows, as min / median
# / max; and the design page's time from a key to its results, min / median / max over
# 40 keys (target 50 ms).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sites=("$@")
[[ ${#sites[@]} -gt 0 ]] || sites=("$root/build-web")
for s in "${sites[@]}"; do
  [[ -f "$s/index.html" ]] || { echo "no $s/index.html; bash scripts/web.sh builds the page" >&2; exit 1; }
done
[[ -d "$root/tests/web/node_modules/playwright-core" ]] ||
  npm ci --prefix "$root/tests/web" --no-audit --no-fund --loglevel=error
node "$root/tests/web/bench_rest.mjs" "${sites[@]}"
