#!/usr/bin/env bash
# Printed dish templates, timed from outside (by hand, not by the tests):
#   scripts/bench_templates.sh [BUILD_DIR ...]        (default: build)
# Each build writes, RUNS times each, fastest run counted:
#   - the PDF of a 3 m dish at F/D 0.45 on A4 (a few dozen pages at most);
#   - the largest PDF it will write on A4: the widest dish at F/D 0.45, to 0.1 m, that the
#     build does not refuse for too many pages (found by halving, on refusals alone);
#   - the SVG of that largest dish, one sheet.
# The rows give pages, milliseconds and kilobytes a page, and the large PDF's milliseconds
# a page over the small one's: near 1 when time grows in proportion to the pages.
# With two builds (main before a change and after it) the last column is first / second.
# Then, for each build that has it, bench/template_pages: the pages of a few named designs
# on A4 and letter against the least their parts' areas allow (the paper inside each part's
# cut lines over a page's area inside the margins), and against their bounds' areas.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/bench_table.bash"
builds=("$@")
[[ ${#builds[@]} -gt 0 ]] || builds=("$root/build")
RUNS="${RUNS:-3}"
for b in "${builds[@]}"; do
  [[ -x "$b/tarvone" ]] || { echo "no $b/tarvone; build first" >&2; exit 1; }
done
command -v pdfinfo >/dev/null || { echo "pdfinfo (poppler-utils) is needed" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

dish() {  # dish BUILD DIAMETER FILE: one template, the report thrown away
  "$1/tarvone" dish --frequency 1.296 --diameter "$2" --fd 0.45 --template "$3" >/dev/null
}
seconds() {  # seconds BUILD DIAMETER FILE: the fastest of RUNS runs
  local best="" i start end t
  for ((i = 0; i < RUNS; i++)); do
    rm -f "$3"
    start=$EPOCHREALTIME
    dish "$1" "$2" "$3"
    end=$EPOCHREALTIME
    t="$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }')"
    if [[ -z "$best" ]] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best="$t"; fi
  done
  echo "$best"
}
largest() {  # largest BUILD: tenths of a metre of the widest dish whose PDF is not refused
  local low=30 high=400 middle
  while ((high - low > 1)); do
    middle=$(((low + high) / 2))
    rm -f probe.pdf
    if "$1/tarvone" dish --frequency 1.296 --diameter "$((middle / 10)).$((middle % 10))" \
      --fd 0.45 --template probe.pdf >/dev/null 2>&1; then
      low=$middle
    else
      high=$middle
    fi
    rm -f probe.pdf
  done
  echo "$((low / 10)).$((low % 10))"
}
pages() { pdfinfo "$1" | awk '/^Pages:/ { print $2 }'; }
kib() { stat -c %s "$1" | awk '{ printf "%.0f", $1 / 1024 }'; }

declare -A result
rows=("3 m: pages" "3 m: ms a page" "3 m: KiB a page" "largest: diameter m" "largest: pages"
  "largest: ms a page" "largest: KiB a page" "largest / 3 m, ms a page" "largest: SVG ms")
n=${#builds[@]}
for ((i = 0; i < n; i++)); do
  b="${builds[i]}"
  echo "$(basename "$b"): writing templates" >&2
  big="$(largest "$b")"
  t_small="$(seconds "$b" 3 small.pdf)"
  t_big="$(seconds "$b" "$big" big.pdf)"
  t_svg="$(seconds "$b" "$big" big.svg)"
  p_small="$(pages small.pdf)"
  p_big="$(pages big.pdf)"
  result["3 m: pages",$i]="$p_small"
  result["3 m: ms a page",$i]="$(awk -v t="$t_small" -v p="$p_small" 'BEGIN { printf "%.2f", 1000 * t / p }')"
  result["3 m: KiB a page",$i]="$(awk -v k="$(kib small.pdf)" -v p="$p_small" 'BEGIN { printf "%.1f", k / p }')"
  result["largest: diameter m",$i]="$big"
  result["largest: pages",$i]="$p_big"
  result["largest: ms a page",$i]="$(awk -v t="$t_big" -v p="$p_big" 'BEGIN { printf "%.2f", 1000 * t / p }')"
  result["largest: KiB a page",$i]="$(awk -v k="$(kib big.pdf)" -v p="$p_big" 'BEGIN { printf "%.1f", k / p }')"
  result["largest / 3 m, ms a page",$i]="$(awk -v a="$t_big" -v p="$p_big" -v b="$t_small" -v q="$p_small" \
    'BEGIN { printf "%.2f", (a / p) / (b / q) }')"
  result["largest: SVG ms",$i]="$(awk -v t="$t_svg" 'BEGIN { printf "%.0f", 1000 * t }')"
done

bench_table 26 22 "${rows[@]}"
for b in "${builds[@]}"; do
  if [[ -x "$b/bench/template_pages" ]]; then
    echo
    echo "$(basename "$b"): pages against the least the parts' areas allow"
    "$b/bench/template_pages"
  fi
done
