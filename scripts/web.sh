#!/usr/bin/env bash
# Builds the web page into build-web/: index.html, tarvone.js and tarvone.wasm, the
# manual as text, the icons, the web app manifest and the service worker, and the design
# page with its PDF library (from npm, by the lock file in src/platform/web) and fonts, to
# be served by any static server (python3 -m http.server -d build-web). Prints the files' sizes as
# the build measured them (build-web/sizes.txt). Options are passed on to CMake. With
# TARVONE_BUILD_ROOT set, the build and the page go there.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/build_trees.bash"
# Debian's emscripten runs its JavaScript tools with the machine's node, which may be a
# newer one that does not look where Debian keeps their modules.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
if ! command -v emcmake >/dev/null; then
  echo "web.sh: emcmake not found; bash scripts/setup.sh --web installs emscripten" >&2
  exit 1
fi
# The page's PDF library, as pinned in its lock file.
npm ci --prefix "$root/src/platform/web" --no-audit --no-fund --loglevel=error
tree="$(build_tree web-tree)"
site="$(build_tree web)"
fast_build_options "$tree"
emcmake cmake -S "$root" -B "$tree" "${fast_options[@]}" -DCMAKE_BUILD_TYPE=Release -DTARVONE_WEB=ON \
  "$@" >/dev/null
cmake --build "$tree" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
cmake --install "$tree" --prefix "$site" >/dev/null
column -t -s $'\t' "$site/sizes.txt"
