#!/usr/bin/env bash
# One design on the command line against a C++ program that does nothing, measured from
# outside (by hand, not by the tests):
#   scripts/bench_design_call.sh [BUILD_DIR ...]        (default: build)
# The design is `tarvone dish --frequency 10.368 --diameter 1.2 --fd 0.45 --format json`.
# The yardstick, bench/empty_program.cpp, is compiled here with g++ and linked
# with libstdc++ as the program is. For each build and for the yardstick, in the same run:
#   - minor page faults of one run (the fewest of RUNS runs, from /usr/bin/time's %R),
#     and as a ratio to the yardstick's;
#   - start-up: the median wall time of ROUNDS runs, every program taking its turn round by
#     round (so a machine that slows down part way slows all alike), and its ratio to the
#     yardstick's.
# With two builds (main before a change and after it) the last column says how the second
# compares with the first.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/bench_table.bash"
RUNS="${RUNS:-9}"
ROUNDS="${ROUNDS:-201}"
[[ -x /usr/bin/time ]] || { echo "bench_design_call: /usr/bin/time is needed (package time)" >&2; exit 1; }
bench_builds "$@"
g++ -O2 -o hello "$root/bench/empty_program.cpp"
design=(dish --frequency 10.368 --diameter 1.2 --fd 0.45 --format json)

fewest_faults() {  # fewest_faults PROGRAM ARGS...
  local best="" r n
  for ((r = 0; r < RUNS; r++)); do
    n=$(/usr/bin/time -f %R "$@" 2>&1 >/dev/null | tail -1)
    [[ -z "$best" || $n -lt $best ]] && best=$n
  done
  echo "$best"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The wall time of one run in microseconds.
run_us() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null
  local end=$EPOCHREALTIME
  echo $(( (${end/./} - ${start/./}) ))
}

declare -A result
hello_faults=$(fewest_faults ./hello)
: >times-hello
for i in "${!builds[@]}"; do : >"times-$i"; done
for ((r = 0; r < ROUNDS; r++)); do
  run_us ./hello >>times-hello
  for i in "${!builds[@]}"; do run_us "${builds[i]}/tarvone" "${design[@]}" >>"times-$i"; done
done
hello_us=$(median <times-hello)
for i in "${!builds[@]}"; do
  faults=$(fewest_faults "${builds[i]}/tarvone" "${design[@]}")
  us=$(median <"times-$i")
  result["minor page faults",$i]=$faults
  result["faults / hello's",$i]=$(awk -v a="$faults" -v b="$hello_faults" 'BEGIN { printf "%.2f", a / b }')
  result["start-up us",$i]=$us
  result["start-up / hello's",$i]=$(awk -v a="$us" -v b="$hello_us" 'BEGIN { printf "%.2f", a / b }')
done
echo "design call: tarvone ${design[*]}"
echo "hello (libstdc++, g++ -O2): $hello_faults minor page faults, start-up $hello_us us" \
  "(median of $ROUNDS)"
bench_table 20 24 "minor page faults" "faults / hello's" "start-up us" "start-up / hello's"
