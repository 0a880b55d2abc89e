#!/usr/bin/env bash
# Signals to the real window: Ctrl-C from the terminal (SIGINT) is a user break, shown on
# the exit screen with code 255, and a key then ends the program with status 0; SIGTERM,
# SIGHUP and SIGQUIT end it at once.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_helpers.bash"
tarvone="$1"
start_xvfb_for_program || exit 1
failures=0
# ended_within TENTHS: "ended" once the program has gone, or empty. Its status is
# read by wait in the main shell: a $(...) subshell cannot wait for this shell's child.
ended_within() {
  local i
  for ((i = 0; i < $1; i++)); do
    if ! kill -0 "$pid" 2>/dev/null; then echo ended; return; fi
    sleep 0.1
  done
}

"$tarvone" --scale 1 </dev/null &
pid=$!
id="$(focus_window)" || { echo "FAIL: no window titled tarvone"; exit 1; }
kill -INT "$pid"
# The exit screen: "Error = 255" white on the green of the main screen's colour 0, with
# "Press a key" below; the "E" of "Error" lights pixel (27 * 8, 10 * 16 + 2).
if ! wait_pixel "$id" $((8 + 216)) $((8 + 162)) FFFFFF; then
  echo "FAIL: no exit screen after SIGINT"; failures=$((failures + 1))
fi
[[ -z "$(ended_within 5)" ]] || { echo "FAIL: ended without waiting for a key"; failures=$((failures + 1)); }
xdotool key --window "$id" space
if [[ -z "$(ended_within 100)" ]]; then
  echo "FAIL: after the break and a key: still running after 10 s"; failures=$((failures + 1))
else
  wait "$pid"
  status=$?
  [[ $status -eq 0 ]] || { echo "FAIL: after the break and a key: status $status, want 0"; failures=$((failures + 1)); }
fi
pid=""

# SIGTERM, a closed terminal (SIGHUP) and Ctrl-\ (SIGQUIT) end it at once, window and all,
# with status 128 + the signal's number. A background job of a script starts with QUIT
# ignored: env gives it back.
for row in "TERM 143" "HUP 129" "QUIT 131"; do
  read -r signal want <<<"$row"
  env --default-signal=HUP,QUIT "$tarvone" --scale 1 </dev/null &
  pid=$!
  focus_window >/dev/null || { echo "FAIL: no window for SIG$signal"; exit 1; }
  kill -s "$signal" "$pid"
  # At once, with no key: a second is plenty, ten allow for a busy machine.
  if [[ -z "$(ended_within 100)" ]]; then
    echo "FAIL: SIG$signal did not end the program within 10 s"; failures=$((failures + 1))
  else
    wait "$pid"
    status=$?
    [[ $status -eq $want ]] || { echo "FAIL: SIG$signal: status $status, want $want"; failures=$((failures + 1)); }
  fi
  pid=""
  if xdotool search --name '^tarvone$' >/dev/null 2>&1; then
    echo "FAIL: the window is still there after SIG$signal"; failures=$((failures + 1))
  fi
done

if [[ $failures -ne 0 ]]; then exit 1; fi
echo "signals: all passed"
