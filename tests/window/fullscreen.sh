#!/usr/bin/env bash
# Full screen on an X server without a window manager (Xvfb alone, 1280 x 1024): with
# --fullscreen the window covers the display and the picture fills it at scale 2, its
# far corner included; Alt-Enter gives back the window of scale 1 with the whole picture
# in it, and the next Alt-Enter covers the display again.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_helpers.bash"
tarvone="$1"
start_xvfb_for_program || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
geometry() { xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
  /Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h "+" x "+" y}'; }
# Pixels of the root window, where the picture is seen.
root_pixel() { xwd -silent -root | convert xwd:- -format "%[hex:p{$1,$2}]" info: 2>/dev/null; }

# Each step: the key that leads to it (none for the start), the window's geometry, and a
# pixel of the root window with its colour: the work area's blue at the picture's far
# corner inside the border, or the black of the bare root beside a window.
# key | geometry | x | y | colour
steps=(
  "|1280x1024+0+0|1262|970|0055AA"
  "alt+Return|656x496+312+264|960|752|0055AA"
  "alt+Return|1280x1024+0+0|1262|970|0055AA"
)
"$tarvone" --fullscreen --scale 1 &
pid=$!
id="$(focus_window)" || { echo "FAIL: no window titled tarvone"; exit 1; }
for row in "${steps[@]}"; do
  IFS='|' read -r key want x y colour <<<"$row"
  [[ -n "$key" ]] && xdotool key "$key"
  got=""
  for ((i = 0; i < 50; i++)); do
    got="$(geometry)"
    [[ "$got" == "$want" ]] && break
    sleep 0.1
  done
  [[ "$got" == "$want" ]] || fail "after '${key:-start}': window $got, want $want"
  seen=""
  for ((i = 0; i < 30; i++)); do
    seen="$(root_pixel "$x" "$y")"
    [[ "$seen" == "$colour" ]] && break
    sleep 0.1
  done
  [[ "$seen" == "$colour" ]] || fail "after '${key:-start}': pixel ($x,$y) is $seen, want $colour"
done
# Beside the window of scale 1 the root stays bare: the picture is not drawn larger.
xdotool key alt+Return
sleep 1
[[ "$(root_pixel 1000 800)" == "000000" ]] || fail "the root beside the window is $(root_pixel 1000 800)"

xdotool key alt+x
wait "$pid"
status=$?
pid=""
[[ $status -eq 0 ]] || fail "Alt-X: status $status"
if [[ $failures -ne 0 ]]; then exit 1; fi
echo "full screen: all passed"
