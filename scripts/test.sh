#!/usr/bin/env bash
# Sets up, builds and runs every test, with compiler warnings as errors:
#   1. the usual build (GCC, RelWithDebInfo): every test, the real window under Xvfb too
#      (the window tests start Xvfb themselves) and the staged install; then the Debian
#      package, built, checked, installed with apt-get, compared with this build and purged;
#   2. Release with GCC and 3. clang++: the headless tests, for the warnings and faults
#      that only full optimisation or the other compiler shows;
#   4. the headless tests once more under AddressSanitizer and UndefinedBehaviorSanitizer;
#   5. the web page, built with emscripten and driven in chromium through Playwright
#      against the headless runs of build 1.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
bash "$root/scripts/setup.sh" --tests

# build DIR [CMAKE OPTIONS...]: configures and builds $root/DIR, warnings as errors.
build() {
  local dir="$root/$1"
  shift
  cmake -S "$root" -B "$dir" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
}

# run_tests DIR [CTEST OPTIONS...]
run_tests() {
  local dir="$root/$1"
  shift
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" "$@"
}

build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_tests build
bash "$root/tests/install/deb_package.sh" "$root/build"

build build-release -DCMAKE_BUILD_TYPE=Release -DTARVONE_WINDOW_TESTS=OFF
run_tests build-release -L headless

build build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTARVONE_WINDOW_TESTS=OFF
run_tests build-clang -L headless

build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTARVONE_SANITIZE=ON -DTARVONE_WINDOW_TESTS=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:handle_sigfpe=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_tests build-sanitize -L headless

bash "$root/scripts/web.sh" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
if ! node -e 'process.exit(Number(process.versions.node.split(".")[0]) >= 20 ? 0 : 1)'; then
  echo "test.sh: the browser tests need Node.js 20 or newer, found $(node --version)" >&2
  exit 1
fi
npm ci --prefix "$root/tests/web" --no-audit --no-fund --loglevel=error
mkdir -p "$root/build-web-tree/test-pictures"
TARVONE_NATIVE="$root/build/tarvone" TARVONE_WEB_DIR="$root/build-web" \
TARVONE_WEB_OUT="$root/build-web-tree/test-pictures" \
  node --test "$root/tests/web/web_page_test.mjs"

# The desktop's digits on the page: the core and the headless host built for Node.js in
# the web tree against the native build's, on seeded random key sessions (seed and count
# printed; a difference prints the session's keys), then the dish screens of ties and
# limits in chromium.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"  # for emscripten's tools
cmake --build "$root/build-web-tree" -j"$jobs" --target session_runner >/dev/null
JOBS=8 bash "$root/tests/differential/compare_builds.sh" \
  "$root/build/tests/differential/session_runner" \
  "$root/build-web-tree/tests/differential/session_runner.js" 20000
TARVONE_NATIVE="$root/build/tarvone" TARVONE_WEB_DIR="$root/build-web" \
TARVONE_WEB_OUT="$root/build-web-tree/test-pictures" \
  node --test "$root/tests/web/digits_test.mjs"
