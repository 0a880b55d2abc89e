#!/usr/bin/env bash
# Sets up, builds and runs every test: the core on the headless host, the command line,
# the real window under Xvfb (the tests start Xvfb themselves), the staged install, then
# the Debian package (built, installed with apt-get and purged again), and last the
# headless tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
bash "$root/scripts/setup.sh" --tests

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$jobs"
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"
bash "$root/tests/install/deb_package.sh" "$root/build"

cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DTARVONE_SANITIZE=ON \
  -DTARVONE_WINDOW_TESTS=OFF >/dev/null
cmake --build "$root/build-sanitize" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:handle_sigfpe=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-sanitize" -L headless --output-on-failure -j"$jobs"
