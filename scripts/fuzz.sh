#!/usr/bin/env bash
# Real fuzzing with clang's libFuzzer (by hand): scripts/fuzz.sh TARGET [SECONDS] [JOBS]
# TARGET: key_script, decimal_text, program or design_args. Undefined behaviour stops the
# run, as in the test command. Inputs that found a fault land in build-fuzz/crashes-TARGET; once the
# fault is fixed they belong in tests/fuzz/corpus/TARGET, where the test command replays
# them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target="${1:?target}"
seconds="${2:-60}"
jobs="${3:-1}"
out="$root/build-fuzz"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all"
cmake -S "$root" -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARVONE_WINDOW_TESTS=OFF -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $flags" >/dev/null
cmake --build "$out" --target tarvone_core tarvone_headless tarvone_posix tarvone_design_cli \
  -j"$(nproc)"
# shellcheck disable=SC2086
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer $flags -I"$root/src" -I"$root/tests" \
  "$root/tests/fuzz/${target}_fuzz.cpp" "$out/src/design_cli/libtarvone_design_cli.a" \
  "$out/src/platform/headless/libtarvone_headless.a" \
  "$out/src/platform/posix/libtarvone_posix.a" "$out/src/libtarvone_core.a" \
  $(pkg-config --libs libpng) -o "$out/fuzz_${target}"
mkdir -p "$out/corpus-$target" "$out/crashes-$target"
cd "$out"
# Each input of the program target works in a folder of its own under TMPDIR; in memory
# the saves' fsync costs nothing.
if [[ -z "${TMPDIR:-}" && -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi
parallel=()
[[ "$jobs" -gt 1 ]] && parallel=(-fork="$jobs")
# The program target adds "inputs key-bytes" per process to tally-program.
TARVONE_FUZZ_TALLY="$out/tally-$target" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=handle_sigfpe=0 \
  "$out/fuzz_${target}" -max_total_time="$seconds" "${parallel[@]}" \
  -artifact_prefix="$out/crashes-$target/" -print_final_stats=1 \
  "$out/corpus-$target" "$root/tests/fuzz/corpus/$target"
