#!/usr/bin/env bash
# Without --scale the window takes the largest scale at which the picture fits the
# display: on Xvfb's 1280 x 1024 screen that is scale 2, 1280 x 960, the border giving
# way (with its 16 pixels a side it would be 1312 x 992, too wide).
set -u
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_helpers.bash"
tarvone="$1"
start_xvfb_for_program || exit 1
failures=0

"$tarvone" &
pid=$!
id="$(focus_window)" || { echo "FAIL: no window titled tarvone"; exit 1; }
size="$(xdotool getwindowgeometry "$id" | awk '/Geometry:/ {print $2}')"
if [[ "$size" != 1280x960 ]]; then
  echo "FAIL: window is $size, want 1280x960 (scale 2) on a 1280x1024 screen"
  failures=$((failures + 1))
fi
# The picture fills the window: the main menu's banner frame, white on scan line 11 of
# the picture, is at line 22 and 23 of the window at scale 2.
if ! wait_pixel "$id" 600 22 FFFFFF; then
  echo "FAIL: the picture is not at scale 2 from the window's corner"; failures=$((failures + 1))
fi
xdotool key alt+x
wait "$pid" || { echo "FAIL: exit status $?"; failures=$((failures + 1)); }
pid=""
if [[ $failures -ne 0 ]]; then exit 1; fi
echo "first_size: all passed"
