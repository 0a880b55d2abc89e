# Shared by the benchmark scripts (sourced, not run): the table of results.
# bench_table NAME_WIDTH VALUE_WIDTH ROW...: one line a row, one column a build, from
# result[ROW,INDEX] and builds[INDEX]; with two builds a last column, first / second (of
# the medians for "min/med/max" figures).
bench_table() {
  local name_width="$1" value_width="$2" name i
  shift 2
  local n=${#builds[@]}
  printf "%-${name_width}s" ""
  for ((i = 0; i < n; i++)); do
    printf " %${value_width}s" "$(basename "$(dirname "${builds[i]}")")/$(basename "${builds[i]}")"
  done
  [[ $n -eq 2 ]] && printf ' %7s' "ratio"
  echo
  for name in "$@"; do
    printf "%-${name_width}s" "$name"
    for ((i = 0; i < n; i++)); do printf " %${value_width}s" "${result[$name,$i]:--}"; done
    if [[ $n -eq 2 ]]; then
      awk -v a="${result[$name,0]:-}" -v b="${result[$name,1]:-}" 'BEGIN {
        k = split(a, x, "/"); split(b, y, "/"); i = k == 3 ? 2 : 1
        if (x[i] + 0 > 0 && y[i] + 0 > 0) printf " %7.2f", x[i] / y[i]; else printf " %7s", "-" }'
    fi
    echo
  done
}
