#!/usr/bin/env bash
# The design page's PDF template against the native program's, in Debian's chromium (by
# hand, not by the tests):
#   scripts/bench_pdf.sh [NATIVE_BUILD_DIR [SITE_DIR]]   (default: build, build-web)
# For each design: the native command's run and the page's click-to-file time, first and
# warm, and their ratio (tests/web/bench_pdf.mjs; RUNS, default 7). Target: the page's warm
# time at most 2x the native command's.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
native="${1:-$root/build}"
site="${2:-$root/build-web}"
[[ -x "$native/tarvone" ]] || { echo "no $native/tarvone; build first" >&2; exit 1; }
[[ -f "$site/design.html" ]] || { echo "no $site/design.html; bash scripts/web.sh builds the page" >&2; exit 1; }
[[ -d "$root/tests/web/node_modules/playwright-core" ]] ||
  npm ci --prefix "$root/tests/web" --no-audit --no-fund --loglevel=error
TARVONE_NATIVE="$native/tarvone" TARVONE_WEB_DIR="$site" node "$root/tests/web/bench_pdf.mjs"
