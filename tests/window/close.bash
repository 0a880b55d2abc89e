#!/usr/bin/env bash
# Closing the window (a window manager's close button) ends the program as Alt-X does,
# whatever screen is up: the main menu, a calculator, the help over a calculator, and
# the exit screen waiting for a key after a user break. Exit status 0 every time.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_helpers.bash"
tarvone="$1"
close_window="$2"
start_xvfb_for_program || exit 1
failures=0

close_from() {  # close_from WHERE KEYS...
  local where="$1" status=""
  shift
  "$tarvone" --scale 1 &
  pid=$!
  local id
  id="$(focus_window)" || { echo "FAIL: $where: no window titled tarvone"; failures=$((failures + 1)); return; }
  sleep 0.3
  if [[ $# -gt 0 ]]; then xdotool key --delay 100 "$@"; fi
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || { echo "FAIL: $where: ended before the close"; failures=$((failures + 1)); pid=""; return; }
  "$close_window" "$id"
  for ((i = 0; i < 50; i++)); do
    if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; status=$?; break; fi
    sleep 0.1
  done
  if [[ "$status" != 0 ]]; then
    echo "FAIL: closing from $where: exit status '${status:-still running}', want 0"
    failures=$((failures + 1))
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  pid=""
}

close_from "the main menu"
close_from "the dish screen" Return
close_from "the horn screen" Down Return
close_from "the mesh screen" Down Down Return
close_from "the help over the dish screen" Return F1
close_from "the help over the main menu" F1
close_from "the exit screen after a user break" Return ctrl+Pause

if [[ $failures -ne 0 ]]; then exit 1; fi
echo "close: all passed"
