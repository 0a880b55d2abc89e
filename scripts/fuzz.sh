#!/usr/bin/env bash
# Real fuzzing with clang's libFuzzer (by hand): scripts/fuzz.sh TARGET [SECONDS] [JOBS]
# TARGET: any tests/fuzz/TARGET_fuzz.cpp (key_script, decimal_text, program,
# design_args ...). The programs are the build's own: CMake with -DTARVONE_FUZZ=ON and
# clang++, the same build in which the test command runs each target for a few seconds.
# Undefined behaviour stops the run. Inputs that found a fault land in
# build-fuzz/crashes-TARGET; once the fault is fixed they belong in
# tests/fuzz/corpus/TARGET, where the test command replays them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/build_trees.bash"
target="${1:?target}"
seconds="${2:-60}"
jobs="${3:-1}"
if [[ ! -f "$root/tests/fuzz/${target}_fuzz.cpp" ]]; then
  echo "fuzz.sh: no fuzz target $target (tests/fuzz/${target}_fuzz.cpp)" >&2
  exit 2
fi
out="$(build_tree fuzz)"
fast_build_options "$out" ccache
cmake -S "$root" -B "$out" "${fast_options[@]}" -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVONE_FUZZ=ON -DTARVONE_BENCHMARKS=OFF >/dev/null
cmake --build "$out" --target "fuzz_$target" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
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
  "$out/tests/fuzz/fuzz_${target}" -max_total_time="$seconds" "${parallel[@]}" \
  -artifact_prefix="$out/crashes-$target/" -print_final_stats=1 \
  "$out/corpus-$target" "$root/tests/fuzz/corpus/$target"
