# Shared by the benchmark scripts (sourced, not run): the table of results.
# bench_table NAME_WIDTH VALUE_WIDTH ROW...: one line a row, one column a build, from
# result[ROW,INDEX] and builds[INDEX]; with two builds a last column that says how the
# second compares with the first (of the medians for "min/med/max" figures): "2.10x
# faster" or "1.30x slower" for times, "1.50x less" or "1.20x more" for the rest, the
# other way round for rows where more is better ("keys a second"), and "none now" when
# the second measured nothing where the first measured something.
bench_table() {
  local name_width="$1" value_width="$2" name i
  shift 2
  local n=${#builds[@]}
  printf "%-${name_width}s" ""
  for ((i = 0; i < n; i++)); do
    printf " %${value_width}s" "$(basename "$(dirname "${builds[i]}")")/$(basename "${builds[i]}")"
  done
  [[ $n -eq 2 ]] && printf ' %13s' "second"
  echo
  for name in "$@"; do
    printf "%-${name_width}s" "$name"
    for ((i = 0; i < n; i++)); do printf " %${value_width}s" "${result[$name,$i]:--}"; done
    if [[ $n -eq 2 ]]; then
      awk -v a="${result[$name,0]:-}" -v b="${result[$name,1]:-}" -v name="$name" 'BEGIN {
        k = split(a, x, "/"); split(b, y, "/"); i = k == 3 ? 2 : 1
        first = x[i] + 0; second = y[i] + 0
        more_is_better = name ~ /a second$/ && name !~ /wake-ups/
        timed = name ~ /(^| )(s|ms|us)( |,|$)/
        if (a == "" || b == "" || first < 0 || second < 0) { printf " %13s", "-"; exit }
        if (first == second) { printf " %13s", "the same"; exit }
        if (second == 0 && !more_is_better) { printf " %13s", "none now"; exit }
        if (first == 0) { printf " %13s", "-"; exit }
        lower = second < first
        ratio = lower ? first / second : second / first
        better = more_is_better ? !lower : lower
        if (timed) word = better ? "faster" : "slower"
        else if (more_is_better) word = lower ? "fewer" : "more"
        else word = lower ? "less" : "more"
        printf " %6.2fx %-6s", ratio, word }'
    fi
    echo
  done
}

# bench_builds BUILD_DIR...: the builds to time (default: the checkout's build) in
# `builds`, each made absolute and checked to hold a tarvone; then into a scratch folder,
# `work`, removed at the end, so that whatever a run writes (a save, a plot) lands there
# and not in the caller's folder.
bench_builds() {
  builds=("$@")
  [[ ${#builds[@]} -gt 0 ]] || builds=("$root/build")
  local i
  for i in "${!builds[@]}"; do
    [[ -x "${builds[i]}/tarvone" ]] || { echo "no ${builds[i]}/tarvone; build first" >&2; exit 1; }
    builds[i]="$(realpath "${builds[i]}")"
  done
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  cd "$work"
}
