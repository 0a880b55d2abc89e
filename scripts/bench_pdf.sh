#!/usr/bin/env bash
# The design page's PDF template against the native program's, in Debian's chromium (by
# hand, not by the tests):
#   scripts/bench_pdf.sh [NATIVE_BUILD_DIR [SITE_DIR ...]]   (default: build, build-web)
# For each design: the native command's run and the page's click-to-file time, first and
# warm, and their ratio, then where a warm click's time goes step by step
# (tests/web/bench_pdf.mjs; RUNS, default 7). Several SITE_DIRs (a build before a change and
# one after) are measured side by side in the same run; SITE_DIR=NATIVE_PROGRAM measures that
# page against its own build's native program. Target: the page's warm time at most 2x the
# native command's.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
native="${1:-$root/build}"
sites=("${@:2}")
[[ ${#sites[@]} -gt 0 ]] || sites=("$root/build-web")
[[ -x "$native/tarvone" ]] || { echo "no $native/tarvone; build first" >&2; exit 1; }
for entry in "${sites[@]}"; do
  site="${entry%%=*}"
  [[ -f "$site/design.html" ]] || { echo "no $site/design.html; bash scripts/web.sh builds the page" >&2; exit 1; }
done
[[ -d "$root/tests/web/node_modules/playwright-core" ]] ||
  npm ci --prefix "$root/tests/web" --no-audit --no-fund --loglevel=error
site_list="$(IFS=:; echo "${sites[*]}")"
TARVONE_NATIVE="$native/tarvone" TARVONE_WEB_DIR="${sites[0]%%=*}" TARVONE_WEB_DIRS="$site_list" node "$root/tests/web/bench_pdf.mjs"
