#!/usr/bin/env bash
# The desktop build against the WebAssembly build: the same seeded random key sessions
# over the three calculators on the native session runner and on the one built for
# Node.js; the picture after every commit, the screen text and every results file must
# be equal byte for byte.
#   tests/differential/compare_builds.sh NATIVE_RUNNER WEB_RUNNER_JS [SESSIONS [SEED]]
# SESSIONS defaults to 20000 and SEED to a new one each run (both are printed); JOBS
# (default 8) batches run side by side. A difference prints the session's keys, to
# replay with `tarvone --headless --keys` or `session_runner --keys` on either build.
set -euo pipefail
if [[ $# -lt 2 || $# -gt 4 ]]; then
  echo "usage: $0 NATIVE_RUNNER WEB_RUNNER_JS [SESSIONS [SEED]]" >&2
  exit 2
fi
native="$1"
web="$2"
sessions="${3:-20000}"
seed="${4:-$(date +%s)}"
jobs="${JOBS:-8}"
[[ -x "$native" ]] || { echo "compare_builds: no native runner $native" >&2; exit 2; }
[[ -f "$web" ]] || { echo "compare_builds: no web runner $web" >&2; exit 2; }
command -v node >/dev/null || { echo "compare_builds: node not found" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
batch=$(( (sessions + jobs - 1) / jobs ))
echo "compare_builds: seed $seed, $sessions sessions in $jobs batches"
start=$SECONDS
pids=()
for ((j = 0; j < jobs; j++)); do
  first=$((j * batch))
  count=$(( sessions - first < batch ? sessions - first : batch ))
  (( count > 0 )) || break
  ( "$native" "$seed" "$first" "$count" >"$work/native.$j" &&
    node "$web" "$seed" "$first" "$count" >"$work/web.$j" ) &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
if (( failed )); then
  echo "compare_builds: a runner failed" >&2
  exit 1
fi
cat "$work"/native.* | sort -n >"$work/native"
cat "$work"/web.* | sort -n >"$work/web"
ran=$(wc -l <"$work/native")
if (( ran != sessions )) || (( $(wc -l <"$work/web") != sessions )); then
  echo "compare_builds: $ran native and $(wc -l <"$work/web") web results for $sessions sessions" >&2
  exit 1
fi
# And the design command line's whole answer for lines whose numbers once differed on the
# web (the feed's default F/D rows, where 4 F/D came to 2 - 2^-112 in the quadruple format
# and its division gave a rim of 90 degrees), in every format.
lines=0
while read -r words; do
  for format in text json csv; do
    all="${words%]}, \"--format\", \"$format\"]"
    lines=$((lines + 1))
    if ! cmp -s <("$native" --design "$all") <(node "$web" --design "$all"); then
      echo "compare_builds: the answers to $all differ:"
      diff <("$native" --design "$all") <(node "$web" --design "$all") | head -10 | sed 's/^/  /' || true
      exit 1
    fi
  done
done <<'LINES'
["feed", "--feed", "cos:2"]
["feed", "--feed", "cos:4", "--fd-range", "0.3:1.0:0.05", "--diameter", "1", "--blockage", "0.1"]
["feed", "--feed", "can:100mm", "--frequency", "2.32"]
["dish", "--frequency", "10.368", "--diameter", "1", "--fd", "0.4", "--feed", "cos:2", "--blockage", "0.1", "--surface-rms", "0.5"]
["noise", "--frequency", "1296MHz", "--diameter", "3", "--spillover", "0.916", "--sky", "6", "--line-loss", "0.1", "--lna-temp", "35", "--flux", "100", "--beam-correction", "empirical", "--eme-power", "100", "--bandwidth", "50"]
["noise", "--band", "13cm", "--diameter", "2.3", "--fd", "0.4", "--wire", "1", "--spacing", "12", "--lna-nf", "0.5", "--flux-at", "1415:65,2695:80", "--measured-y", "9.5", "--compare-feeds"]
LINES
echo "compare_builds: $lines design command lines' answers equal"
differing=$(join "$work/native" "$work/web" | awk '$2 != $3 { print $1 }')
count=$(printf '%s' "$differing" | grep -c . || true)
echo "compare_builds: seed $seed, $sessions sessions, $count differing ($((SECONDS - start)) s)"
if (( count > 0 )); then
  shown=0
  for index in $differing; do
    (( shown++ < 5 )) || break
    keys="$("$native" --script "$seed" "$index")"
    echo "session $index differs; its keys:"
    echo "  $keys"
    diff <("$native" --text "$seed" "$index") <(node "$web" --text "$seed" "$index") |
      head -20 | sed 's/^/  /' || true
  done
  exit 1
fi
