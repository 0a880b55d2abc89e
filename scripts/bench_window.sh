#!/usr/bin/env bash
# Measures the real window under Xvfb (by hand, not run by CI):
#   scripts/bench_window.sh [BUILD_DIR] [tarvone options, e.g. --scale 2]
# prints the time from start to the first frame on the display, idle CPU in the main
# menu and in the dish screen's blinking field, and the peak resident memory.
# Targets: first frame under 0.1 s, idle under 0.3 % of a core, peak RSS under 25 MB.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
shift || true
tarvone="$build/tarvone"
[[ -x "$tarvone" ]] || { echo "no $tarvone; build first" >&2; exit 1; }
source "$root/tests/window/xvfb_helpers.bash"
work="$(mktemp -d)"
start_xvfb_for_program "$work"
idle_seconds=10

# Start to first frame: the program stamps the wall clock when the first frame reaches
# the mapped window.
for run in 1 2 3 4 5; do
  start="$(date +%s.%N)"
  TARVONE_TRACE_FIRST_FRAME=1 "$tarvone" "$@" 2>"$work/trace" &
  pid=$!
  for ((i = 0; i < 100; i++)); do
    grep -q "first frame at" "$work/trace" && break
    sleep 0.05
  done
  shown="$(awk '/first frame at/ {print $5}' "$work/trace")"
  awk -v a="$start" -v b="$shown" 'BEGIN { printf "first frame, run %d: %.3f s\n", '"$run"', b - a }'
  if [[ $run -lt 5 ]]; then
    kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
  fi
done

idle() {  # idle WHERE
  sleep 1
  local before after
  before="$(cpu_nanoseconds "$pid")"
  sleep "$idle_seconds"
  after="$(cpu_nanoseconds "$pid")"
  awk -v a="$before" -v b="$after" -v t="$idle_seconds" -v w="$1" \
    'BEGIN { s = (b - a) / 1e9; printf "idle CPU in %s: %.3f %% of a core (%.3f s over %d s)\n", w, 100 * s / t, s, t }'
}
focus_window >/dev/null
idle "the main menu"
xdotool key Return
idle "a blinking dish field"
xdotool key 1 space 2 Return  # a refused value: the tone opens the audio device
sleep 1
echo "peak RSS: $(awk '/VmHWM/ {printf "%.1f MB", $2 / 1024}' "/proc/$pid/status")"
xdotool key Escape alt+x
wait "$pid" || true
pid=""
