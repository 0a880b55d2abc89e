#!/usr/bin/env bash
# Committed keystrokes on the headless host, timed from outside (by hand, not by the
# tests):
#   scripts/bench_headless.sh [BUILD_DIR ...]        (default: build)
# Each build replays the same key scripts, RUNS times each, the builds taking turns run by
# run (so a machine that slows down part way slows both alike), fastest run counted:
#   - COMMITS values typed and committed on the dish screen (the diameter between 20 and
#     10 m, so every Enter recalculates and redraws the table, the panel and the limits),
#     less the run that only opens the screen: us a commit (with its three keys that move
#     and type) and keys a second;
#   - peak resident memory for an empty script and for 10^5 and 10^6 typed digits;
#   - a design's start-up (tarvone dish ... --format json) as a ratio to an empty C++
#     program's, medians of runs in turn (bench/start_up_time; target at most 2.0).
# With two builds (main before a change and after it) the last column says how the second
# compares with the first ("2.10x faster", "1.50x less").
# A build with bench/dish_commit_bench (Google Benchmark) also gets its in-process figure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/bench_table.bash"
COMMITS="${COMMITS:-20000}"
RUNS="${RUNS:-5}"
bench_builds "$@"

repeat() {  # repeat TEXT COUNT
  awk -v t="$1" -v n="$2" 'BEGIN { for (i = 0; i < n; i++) printf "%s", t; print "" }'
}
echo "<Enter><Down>" >open
{ printf '<Enter><Down>'; repeat '<Home><Right>2<Enter><Home><Right>1<Enter>' $((COMMITS / 2)); } >commits
echo "" >empty
{ printf '<Enter>'; repeat 1 100000; } >digits-1e5
{ printf '<Enter>'; repeat 1 1000000; } >digits-1e6

fastest() {  # fastest SCRIPT: best[i], the fastest of RUNS runs of each build, in turns
  local r i start end t
  best=()
  for ((r = 0; r < RUNS; r++)); do
    for ((i = 0; i < ${#builds[@]}; i++)); do
      start=$EPOCHREALTIME
      "${builds[i]}/tarvone" --headless --keys-file "$1" >/dev/null 2>&1
      end=$EPOCHREALTIME
      t="$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }')"
      if [[ -z "${best[i]:-}" ]] || awk -v a="$t" -v b="${best[i]}" 'BEGIN { exit !(a < b) }'; then
        best[i]="$t"
      fi
    done
  done
}
peak_mib() {  # peak_mib BUILD SCRIPT
  /usr/bin/time -f "%M" "$1/tarvone" --headless --keys-file "$2" 2>&1 >/dev/null | tail -n 1 |
    awk '{ printf "%.1f", $1 / 1024 }'
}

declare -A result
rows=("us a commit" "keys a second" "peak MiB, empty script" "peak MiB, 10^5 digits"
  "peak MiB, 10^6 digits" "in-process us a commit" "start-up x empty program")
n=${#builds[@]}
echo "replaying, the builds in turns" >&2
fastest open
opened=("${best[@]}")
fastest commits
for ((i = 0; i < n; i++)); do
  b="${builds[i]}"
  t0="${opened[i]}"
  t1="${best[i]}"
  result["us a commit",$i]="$(awk -v a="$t0" -v b="$t1" -v n="$COMMITS" 'BEGIN { printf "%.1f", 1e6 * (b - a) / n }')"
  result["keys a second",$i]="$(awk -v a="$t0" -v b="$t1" -v n="$COMMITS" 'BEGIN { printf "%.0f", 4 * n / (b - a) }')"
  result["peak MiB, empty script",$i]="$(peak_mib "$b" empty)"
  result["peak MiB, 10^5 digits",$i]="$(peak_mib "$b" digits-1e5)"
  result["peak MiB, 10^6 digits",$i]="$(peak_mib "$b" digits-1e6)"
  # A design's start beside an empty C++ program's, medians of runs in turn (target 2.0).
  if [[ -x "$b/bench/start_up_time" ]]; then
    result["start-up x empty program",$i]="$("$b/bench/start_up_time" "$b/bench/start_up_empty_program" \
      "$b/tarvone" | sed -n 's/.*ratio \([0-9.]*\).*/\1/p')"
  fi
  if [[ -x "$b/bench/dish_commit_bench" ]]; then
    result["in-process us a commit",$i]="$("$b/bench/dish_commit_bench" \
      --benchmark_filter=DishCommittedValue --benchmark_repetitions=3 \
      --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
      awk -F, '/_median/ { printf "%.1f", $4 }')"
  fi
done

bench_table 28 20 "${rows[@]}"
