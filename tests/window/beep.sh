#!/usr/bin/env bash
# A refused value on the dish screen sounds the tone through SDL's disk audio driver in
# the real window: Enter opens the dish designer, "1 2" is no number, Enter refuses it.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_helpers.bash"
tarvone="$1"
work="$(mktemp -d)"
start_xvfb_for_program "$work" || exit 1

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/tone.raw" "$tarvone" --scale 1 2>/dev/null &
pid=$!
focus_window >/dev/null || { echo "FAIL: no window titled tarvone"; exit 1; }
xdotool key Return 1 space 2 Return
sleep 1.5  # the tone and the device's close
xdotool key Escape alt+x
for ((i = 0; i < 50; i++)); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
wait "$pid" || { echo "FAIL: exit status $?"; pid=""; exit 1; }
pid=""
[[ -s "$work/tone.raw" ]] || { echo "FAIL: no tone was sounded"; exit 1; }
check_tone "$work/tone.raw" || exit 1
echo "beep: passed"
