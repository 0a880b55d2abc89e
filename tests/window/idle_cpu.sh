#!/usr/bin/env bash
# Waiting for a key must leave the CPU alone: CPU time over 5 idle seconds in the main
# menu and in the blinking field of the dish screen, under Xvfb. A spinning loop would
# use all 5 s; fail above 0.5 s.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_helpers.bash"
tarvone="$1"
start_xvfb_for_program || exit 1
failures=0
idle_cpu() {  # idle_cpu WHERE
  sleep 1  # let the screen settle
  local before after used
  before="$(cpu_seconds "$pid")"
  sleep 5
  after="$(cpu_seconds "$pid")"
  used="$(awk -v a="$before" -v b="$after" 'BEGIN { printf "%.2f", b - a }')"
  echo "idle CPU in $1: $used s over 5 s"
  if awk -v u="$used" 'BEGIN { exit !(u > 0.5) }'; then
    echo "FAIL: $1 uses the CPU while waiting"; failures=$((failures + 1))
  fi
}

"$tarvone" --scale 1 &
pid=$!
focus_window >/dev/null || { echo "FAIL: no window titled tarvone"; exit 1; }
idle_cpu "the main menu"
xdotool key Return
idle_cpu "the dish screen's blinking field"
xdotool key Escape alt+x
wait "$pid" || { echo "FAIL: exit status $?"; failures=$((failures + 1)); }
pid=""
if [[ $failures -ne 0 ]]; then exit 1; fi
echo "idle_cpu: all passed"
