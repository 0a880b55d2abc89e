#!/usr/bin/env bash
# The help viewer in the real window closes on a held right Shift (a key that types
# nothing), but not on a held left Shift. Over the main screen the strip above the menu
# panel is green; the help paints colour 0 in the background colour instead.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_helpers.bash"
tarvone="$1"
start_xvfb_for_program || exit 1
failures=0
green=00AA00
strip() { pixel_of "$id" 308 214; }  # picture pixel (300, 206)

"$tarvone" --scale 1 &
pid=$!
id="$(focus_window)" || { echo "FAIL: no window titled tarvone"; exit 1; }
wait_pixel "$id" 308 214 "$green" || { echo "FAIL: no main screen"; exit 1; }
xdotool key F1
sleep 0.5
[[ "$(strip)" != "$green" ]] || { echo "FAIL: F1 shows no help"; failures=$((failures + 1)); }
xdotool keydown Shift_L; sleep 0.3; xdotool keyup Shift_L
sleep 0.3
[[ "$(strip)" != "$green" ]] || { echo "FAIL: left Shift closed the help"; failures=$((failures + 1)); }
xdotool keydown Shift_R; sleep 0.3; xdotool keyup Shift_R
wait_pixel "$id" 308 214 "$green" || { echo "FAIL: right Shift left the help open"; failures=$((failures + 1)); }
xdotool key alt+x
wait "$pid" || { echo "FAIL: exit status $?"; failures=$((failures + 1)); }
pid=""
if [[ $failures -ne 0 ]]; then exit 1; fi
echo "help_keys: all passed"
