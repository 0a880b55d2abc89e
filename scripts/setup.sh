#!/usr/bin/env bash
# Installs what tarvone needs on Debian 12 and skips what is already there.
#   scripts/setup.sh            build and run
#   scripts/setup.sh --web      also what the web page's build needs (emscripten)
#   scripts/setup.sh --tests    also what the tests need (Xvfb and friends; the web page's
#                               build, chromium and npm for its browser tests; Ninja;
#                               clang's libFuzzer for the fuzz targets)
#   scripts/setup.sh --package  also what building the Debian package needs
set -euo pipefail

packages=(g++ cmake make pkg-config libsdl2-dev libx11-dev libpng-dev libgtest-dev console-data
  librsvg2-bin libcairo2-dev libfontconfig-dev fonts-dejavu-core
  nlohmann-json3-dev libeigen3-dev libdxflib-dev)
package_tools=(dpkg-dev file)
case "${1:-}" in
  --web)
    packages+=(emscripten nodejs groff-base)
    ;;
  --tests)
    packages+=(xvfb xdotool x11-apps imagemagick clang-format clang-tidy clang
      desktop-file-utils appstream man-db groff-base lintian poppler-utils strace
      "${package_tools[@]}" emscripten nodejs chromium libbenchmark-dev libxtst-dev
      ninja-build libclang-rt-dev python3-ezdxf)
    # Debian's npm, unless the Node.js in use brought its own.
    if ! command -v npm >/dev/null; then
      packages+=(npm)
    fi
    ;;
  --package)
    packages+=("${package_tools[@]}")
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "${missing[@]}"
