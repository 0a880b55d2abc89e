#!/usr/bin/env bash
# The feed budget's speed, timed from outside (by hand, not by the tests):
#   scripts/bench_feed.sh [BUILD_DIR ...]        (default: build)
#   SITES="SITE_DIR ..." scripts/bench_feed.sh ...  also the design page's feed tab
# Each figure is a whole process of the program, RUNS runs (default 7), the builds taking
# turns run by run (so a machine that slows down part way slows both alike), the median
# counted, and beside it its ratio to the floor measured in the same runs: the same build's
# `tarvone dish` without a feed. The figures:
#   - `dish --feed cos:2`, `--feed w2imu`, `--feed can:60mm` (each at most 3x the floor);
#   - `feed --feed cos:2 --fd-range 0.25:1.0:0.01`;
#   - a measured pattern of 1000 rows (at most 100 ms), of 181 rows with --plot, and of
#     200,000 rows (under the 4 MB cap; at most 5 s), the rows costing alike. The large one
#     runs once a build, and only where BIG=1 (a build before the table of integrals takes
#     a quarter of an hour on it).
# With two builds (main before a change and after it) the last column says how the second
# compares with the first. With SITES (built pages, scripts/web.sh), the time from a key to
# the page's results in its feed tab for cos:N, w2imu and can (at most 10 ms) and in its
# dish tab without a feed, by tests/web/bench_feed_keys.mjs in Debian's chromium.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/bench_table.bash"
RUNS="${RUNS:-7}"
BIG="${BIG:-0}"
bench_builds "$@"

# Patterns of a horn falling as -12 (t / 60)^2 dB, to 180 degrees.
pattern() {  # pattern ROWS FILE
  awk -v n="$1" 'BEGIN { for (i = 0; i < n; i++) { a = i * 180 / (n - 1)
    printf "%.6f,%.4f\n", a, -12 * (a / 60) ^ 2 } }' >"$2"
}
pattern 1000 rows-1000.csv
pattern 181 rows-181.csv
pattern 200000 rows-200000.csv

dish=(dish --frequency 10.368 --diameter 1.2 --fd 0.45)
declare -A command
names=("floor: dish, no feed" "dish --feed cos:2" "dish --feed w2imu" "dish --feed can:60mm"
       "feed cos:2, F/D rows of 0.01" "pattern, 1000 rows" "pattern, 181 rows, --plot")
command["floor: dish, no feed"]="${dish[*]}"
command["dish --feed cos:2"]="${dish[*]} --feed cos:2"
command["dish --feed w2imu"]="${dish[*]} --feed w2imu"
command["dish --feed can:60mm"]="${dish[*]} --feed can:60mm"
command["feed cos:2, F/D rows of 0.01"]="feed --feed cos:2 --fd-range 0.25:1.0:0.01"
command["pattern, 1000 rows"]="feed --feed pattern:rows-1000.csv"
command["pattern, 181 rows, --plot"]="feed --feed pattern:rows-181.csv --plot PLOT.svg"

seconds() {  # seconds BUILD WORDS...: the run's wall time
  local build="$1" start end
  shift
  rm -f PLOT.svg
  start=$EPOCHREALTIME
  "$build/tarvone" "$@" >/dev/null 2>&1 || { echo "failed: tarvone $*" >&2; exit 1; }
  end=$EPOCHREALTIME
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A times
for ((r = 0; r < RUNS; r++)); do
  for name in "${names[@]}"; do
    for ((i = 0; i < ${#builds[@]}; i++)); do
      # shellcheck disable=SC2086  # the words of the command
      times[$name,$i]+="$(seconds "${builds[i]}" ${command[$name]}) "
    done
  done
done
if [[ "$BIG" == 1 ]]; then
  names+=("pattern, 200000 rows")
  for ((i = 0; i < ${#builds[@]}; i++)); do
    times["pattern, 200000 rows",$i]="$(seconds "${builds[i]}" feed --feed pattern:rows-200000.csv)"
  done
fi

declare -A result
rows=()
for name in "${names[@]}"; do
  rows+=("$name, ms" "$name, x floor")
  for ((i = 0; i < ${#builds[@]}; i++)); do
    ms="$(tr ' ' '\n' <<<"${times[$name,$i]}" | grep . | median | awk '{ printf "%.1f", $1 * 1000 }')"
    floor="$(tr ' ' '\n' <<<"${times["floor: dish, no feed",$i]}" | grep . | median |
      awk '{ printf "%.6f", $1 * 1000 }')"
    result["$name, ms",$i]="$ms"
    result["$name, x floor",$i]="$(awk -v a="$ms" -v b="$floor" 'BEGIN { printf "%.2f", a / b }')"
  done
done
echo "whole process, median of $RUNS runs (the 200000 rows: one run)"
bench_table 36 24 "${rows[@]}"

if [[ -n "${SITES:-}" ]]; then
  [[ -d "$root/tests/web/node_modules/playwright-core" ]] ||
    npm ci --prefix "$root/tests/web" --no-audit --no-fund --loglevel=error
  # shellcheck disable=SC2086  # the sites' folders
  node "$root/tests/web/bench_feed_keys.mjs" $SITES
fi
