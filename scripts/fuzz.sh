#!/usr/bin/env bash
# Real fuzzing with clang's libFuzzer (by hand): scripts/fuzz.sh TARGET [SECONDS]
# TARGET: key_script, decimal_text or program. New inputs that find faults belong in
# tests/fuzz/corpus/TARGET, where the test command replays them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target="${1:?target}"
seconds="${2:-60}"
out="$root/build-fuzz"
cmake -S "$root" -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARVONE_WINDOW_TESTS=OFF -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$out" --target tarvone_core tarvone_headless tarvone_posix -j"$(nproc)"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I"$root/src" -I"$root/tests" \
  "$root/tests/fuzz/${target}_fuzz.cpp" "$out/src/platform/headless/libtarvone_headless.a" \
  "$out/src/platform/posix/libtarvone_posix.a" "$out/src/libtarvone_core.a" \
  $(pkg-config --libs libpng) -o "$out/fuzz_${target}"
mkdir -p "$out/corpus-$target"
"$out/fuzz_${target}" -max_total_time="$seconds" "$out/corpus-$target" "$root/tests/fuzz/corpus/$target"
