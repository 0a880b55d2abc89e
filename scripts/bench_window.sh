#!/usr/bin/env bash
# The real window under Xvfb, measured from outside the program (by hand, not by the
# tests):
#   scripts/bench_window.sh [BUILD_DIR ...]        (default: build)
# Each build runs on an X server of its own. Figures:
#   - first frame: from starting the program until the box across the middle of the root
#     window last changed before it stayed the same for a second (median of FRAMES runs);
#   - idle, in the main menu and then in the dish screen's blinking field, over
#     IDLE_WINDOWS windows of IDLE_SECONDS each, all builds in the same windows: the
#     program's CPU (% of a core), its wake-ups a second (context switches of all its
#     threads) and its X server's CPU, as minimum / median / maximum;
#   - key to picture: KEYS digits typed through XTest into the dish field, each timed
#     until the window shows it (median and 95th percentile, ms);
#   - peak resident memory after a refused value has sounded the tone.
# Everything is measured for each presenter in PRESENTERS (default "x11 sdl", as
# TARVONE_PRESENTER chooses), a table each, and the idle figures also against the floor: a
# bare Xlib client (x_probe blink) blinking a box as the dish field does, on an X server of
# its own in the same windows. Targets in the dish field: at most 1.5x the bare client's
# CPU and 20 wake-ups a second, on both presenters.
# With two builds (main before a change and after it) the last column says how the second
# compares with the first ("2.10x faster", "1.50x less").
# The probes are built with the project (build/bench/x_probe, needs libX11 and libXtst).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
builds=("$@")
[[ ${#builds[@]} -gt 0 ]] || builds=("$root/build")
IDLE_WINDOWS="${IDLE_WINDOWS:-5}"
IDLE_SECONDS="${IDLE_SECONDS:-30}"
KEYS="${KEYS:-200}"
FRAMES="${FRAMES:-5}"
PRESENTERS="${PRESENTERS:-x11 sdl}"
probe="$root/build/bench/x_probe"
[[ -x "$probe" ]] || probe="${builds[-1]}/bench/x_probe"
[[ -x "$probe" ]] || { echo "no x_probe; build the project first" >&2; exit 1; }
for b in "${builds[@]}"; do
  [[ -x "$b/tarvone" ]] || { echo "no $b/tarvone; build first" >&2; exit 1; }
done
source "$root/tests/window/xvfb_helpers.bash"
source "$root/scripts/bench_table.bash"
n=${#builds[@]}
displays=() servers=() pids=()
bare_pid=""
cleanup() {
  local i
  [[ -z "$bare_pid" ]] || kill "$bare_pid" 2>/dev/null || true
  for i in "${!pids[@]}"; do kill "${pids[$i]}" 2>/dev/null || true; done
  for i in "${!servers[@]}"; do kill "${servers[$i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT
for ((i = 0; i <= n; i++)); do  # the last for the bare client
  start_xvfb
  displays[i]="$DISPLAY"
  servers[i]="$XVFB_PID"
  XVFB_PID=""
done

# Context switches of all threads, a whole number as cpu_nanoseconds' sums are.
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(non)?voluntary_ctxt_switches/ { s += $2 } END { printf "%.0f", s }'
}
# stats "MIN MED MAX P95" [PRINTF FORMAT]: the named figures of the numbers on stdin,
# joined by "/", each printed with the format (default %.4f).
stats() {
  sort -g | awk -v names="$1" -v fmt="${2:-%.4f}" '{ v[NR] = $1 } END {
    if (NR == 0) { print "-"; exit }
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    p = v[int(0.95 * NR + 0.999999)]
    n = split(names, name, " ")
    out = ""
    for (i = 1; i <= n; i++) {
      x = name[i] == "MIN" ? v[1] : name[i] == "MED" ? m : name[i] == "MAX" ? v[NR] : p
      out = out (i > 1 ? "/" : "") sprintf(fmt, x)
    }
    print out }'
}
declare -A result
row_names=()
bare_line=""
measure() {  # measure PRESENTER: every figure of every build, then its table
  export TARVONE_PRESENTER="$1"
  result=()
  row_names=()
  record() {  # record ROW BUILD VALUE
    [[ -n "${result[$1,0]+x}${result[$1,1]+x}" ]] || row_names+=("$1")
    result[$1,$2]="$3"
  }

  # Where the picture is: the window's top-left corner on the root, and the scale 1 border.
  screen_w=1280 screen_h=1024 win_w=656 win_h=496
  box_y=$((screen_h / 2))
  box_x=$(((screen_w - win_w) / 2))

  echo "first frame: $FRAMES runs each" >&2
  for ((i = 0; i < n; i++)); do : >"/tmp/bench_frames.$$.$i"; done
  for ((run = 0; run < FRAMES; run++)); do
    for ((i = 0; i < n; i++)); do
      DISPLAY="${displays[i]}" "$probe" first-frame "$box_x" "$box_y" "$win_w" 1 1000 -- \
        "${builds[i]}/tarvone" --scale 1 >>"/tmp/bench_frames.$$.$i"
    done
  done
  for ((i = 0; i < n; i++)); do
    record "first frame s, min/med/max" "$i" "$(stats "MIN MED MAX" %.3f <"/tmp/bench_frames.$$.$i")"
    rm -f "/tmp/bench_frames.$$.$i"
  done

  for ((i = 0; i < n; i++)); do
    DISPLAY="${displays[i]}" "${builds[i]}/tarvone" --scale 1 &
    pids[i]=$!
  done
  windows=()
  for ((i = 0; i < n; i++)); do
    windows[i]="$(DISPLAY="${displays[i]}" focus_window)" || { echo "no window" >&2; exit 1; }
  done

  idle() {  # idle PLACE [BARE]: every build in the same windows, and the bare client with BARE
    local w i m=$n
    declare -a c0 s0 x0 cpu wake xcpu
    if [[ $# -gt 1 ]]; then
      DISPLAY="${displays[n]}" "$probe" blink $((IDLE_WINDOWS * IDLE_SECONDS + 10)) &
      bare_pid=$!
      pids[n]=$bare_pid
      m=$((n + 1))
    fi
    echo "idle in $1: $IDLE_WINDOWS windows of $IDLE_SECONDS s" >&2
    sleep 2
    for ((w = 0; w < IDLE_WINDOWS; w++)); do
      for ((i = 0; i < m; i++)); do
        c0[i]="$(cpu_nanoseconds "${pids[i]}")" s0[i]="$(switches "${pids[i]}")"
        x0[i]="$(cpu_nanoseconds "${servers[i]}")"
      done
      sleep "$IDLE_SECONDS"
      for ((i = 0; i < m; i++)); do
        cpu[i]+="$(awk -v a="${c0[i]}" -v b="$(cpu_nanoseconds "${pids[i]}")" -v t="$IDLE_SECONDS" \
          'BEGIN { printf "%.6f", 100 * (b - a) / 1e9 / t }') "
        wake[i]+="$(awk -v a="${s0[i]}" -v b="$(switches "${pids[i]}")" -v t="$IDLE_SECONDS" \
          'BEGIN { printf "%.2f", (b - a) / t }') "
        xcpu[i]+="$(awk -v a="${x0[i]}" -v b="$(cpu_nanoseconds "${servers[i]}")" -v t="$IDLE_SECONDS" \
          'BEGIN { printf "%.6f", 100 * (b - a) / 1e9 / t }') "
      done
    done
    for ((i = 0; i < n; i++)); do
      record "$1: CPU %, min/med/max" "$i" "$(tr ' ' '\n' <<<"${cpu[i]}" | grep . | stats "MIN MED MAX")"
      record "$1: wake-ups/s, min/med/max" "$i" "$(tr ' ' '\n' <<<"${wake[i]}" | grep . | stats "MIN MED MAX" %.1f)"
      record "$1: X server CPU %, min/med/max" "$i" "$(tr ' ' '\n' <<<"${xcpu[i]}" | grep . | stats "MIN MED MAX")"
    done
    if [[ $m -gt $n ]]; then
      local floor
      floor="$(tr ' ' '\n' <<<"${cpu[n]}" | grep . | stats MED)"
      bare_line="bare Xlib client in the same windows: CPU % $(tr ' ' '\n' <<<"${cpu[n]}" | grep . |
        stats "MIN MED MAX"), wake-ups/s $(tr ' ' '\n' <<<"${wake[n]}" | grep . | stats "MIN MED MAX" %.1f)"
      for ((i = 0; i < n; i++)); do
        record "$1: CPU / bare client's, median" "$i" "$(tr ' ' '\n' <<<"${cpu[i]}" | grep . | stats MED |
          awk -v f="$floor" '{ if (f > 0) printf "%.2fx", $1 / f; else print "-" }')"
      done
      kill "$bare_pid" 2>/dev/null || true
      wait "$bare_pid" 2>/dev/null || true
      bare_pid=""
      unset 'pids[n]'
    fi
  }

  idle "menu"
  for ((i = 0; i < n; i++)); do DISPLAY="${displays[i]}" xdotool key Return; done
  idle "dish field" bare

  # The first cell of the frequency field (column 58, row 20), its top 12 scan lines only:
  # the blinking underscore is on lines 13 and 14.
  for ((i = 0; i < n; i++)); do
    echo "key to picture: $KEYS keys" >&2
    times="$(DISPLAY="${displays[i]}" "$probe" key-latency "${windows[i]}" "$KEYS" \
      $((8 + 58 * 8)) $((8 + 20 * 16)) 8 12 Left 2 3)" || true
    record "key to picture ms, median" "$i" "$(stats MED %.3f <<<"$times")"
    record "key to picture ms, 95th percentile" "$i" "$(stats P95 %.3f <<<"$times")"
  done

  for ((i = 0; i < n; i++)); do
    # Back to the menu and into the dish screen again, then a refused frequency: Insert puts
    # the 5 before 1.296, and 51.296 GHz is above the highest, 50 GHz. The tone opens the
    # audio device.
    DISPLAY="${displays[i]}" xdotool key Escape Return Insert 5 Return
  done
  sleep 2
  for ((i = 0; i < n; i++)); do
    record "peak RSS (MiB)" "$i" "$(awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/${pids[i]}/status")"
  done


  for ((i = 0; i < n; i++)); do kill "${pids[i]}" 2>/dev/null || true; wait "${pids[i]}" 2>/dev/null || true; done
  pids=()
  echo
  echo "presenter: $1"
  bench_table 42 26 "${row_names[@]}"
  echo "$bare_line"
}
for presenter in $PRESENTERS; do measure "$presenter"; done

