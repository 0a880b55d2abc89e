#!/usr/bin/env bash
# Builds the web page into build-web/: index.html, tarvone.js and tarvone.wasm, the
# manual as text, the icons, the web app manifest and the service worker, to be served by
# any static server (python3 -m http.server -d build-web). Prints the files' sizes as
# the build measured them (build-web/sizes.txt). Options are passed on to CMake.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Debian's emscripten runs its JavaScript tools with the machine's node, which may be a
# newer one that does not look where Debian keeps their modules.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
if ! command -v emcmake >/dev/null; then
  echo "web.sh: emcmake not found; bash scripts/setup.sh --web installs emscripten" >&2
  exit 1
fi
emcmake cmake -S "$root" -B "$root/build-web-tree" -DCMAKE_BUILD_TYPE=Release -DTARVONE_WEB=ON "$@" \
  >/dev/null
cmake --build "$root/build-web-tree" -j"$(nproc)"
cmake --install "$root/build-web-tree" --prefix "$root/build-web" >/dev/null
column -t -s $'\t' "$root/build-web/sizes.txt"
