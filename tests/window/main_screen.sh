#!/usr/bin/env bash
# The real window under Xvfb, driven with real key events: the main screen's frame and
# highlight bar at the pixels the drawing puts them, Down moving the bar, F7 changing the
# border and the work areas, Alt-X ending the program with status 0.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_helpers.bash"
tarvone="$1"
start_xvfb_for_program || exit 1
failures=0
check() {  # check NAME X Y RRGGBB, in picture pixels
  if ! wait_pixel "$id" $((8 + $2)) $((8 + $3)) "$4"; then
    echo "FAIL: $1"; failures=$((failures + 1))
  fi
}

# Scale 1: the picture sits at (8, 8) inside its 8-pixel border.
"$tarvone" --scale 1 &
pid=$!
id="$(focus_window)" || { echo "FAIL: no window titled tarvone"; exit 1; }
size="$(xdotool getwindowgeometry "$id" | awk '/Geometry:/ {print $2}')"
if [[ "$size" != 656x496 ]]; then
  echo "FAIL: window is $size, want 656x496 at scale 1"; failures=$((failures + 1))
fi

# The banner frame: scan lines 11 and 48 from pixel 88 to 551, columns 88 and 551.
check "frame top white" 300 11 FFFFFF
check "frame bottom white" 300 48 FFFFFF
check "frame left white" 88 30 FFFFFF
check "frame right white" 551 30 FFFFFF
check "inside the frame green" 100 13 00AA00
check "left of the frame: work area" 86 30 0055AA
check "strip above the panel green" 300 206 00AA00
# The bar under item 1 (row 14, columns 28..51), at the blank of column 34.
check "bar under item 1" 276 231 0000AA
check "item 2 without bar" 276 247 00AA00
# The border and the work areas: background colour 1 (0, 21, 42 in 6-bit units).
check "border" -6 -6 0055AA
check "work area" 4 4 0055AA

xdotool key Down
check "bar under item 2" 276 247 0000AA
check "item 1 without bar" 276 231 00AA00

# F7: background colour 2 (0, 21, 0), in the border and the work areas at once; the
# panel stays green.
xdotool key F7
check "border after F7" -6 -6 005500
check "border right after F7" 645 240 005500
check "work area after F7" 4 4 005500
check "strip above the panel after F7" 300 206 00AA00

xdotool key alt+x
status=""
for ((i = 0; i < 50; i++)); do
  if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; status=$?; break; fi
  sleep 0.1
done
pid=""
if [[ "$status" != 0 ]]; then
  echo "FAIL: Alt-X: exit status '${status:-still running}', want 0"; failures=$((failures + 1))
fi
if [[ $failures -ne 0 ]]; then exit 1; fi
echo "main_screen: all passed"
