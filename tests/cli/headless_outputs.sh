#!/usr/bin/env bash
# --headless writes the picture and the screen text when the key script runs out, and
# reports nothing on stderr but tones.
set -u
tarvone="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$tarvone" --headless --keys "<Down><Down><F7>" --screenshot "$dir/menu.png" \
  --screen-text "$dir/menu.txt" 2>"$dir/err" || fail "menu run exited $?"
[[ -s "$dir/err" ]] && fail "stderr not empty: $(cat "$dir/err")"
[[ "$(head -c 8 "$dir/menu.png" | od -An -tx1 | tr -d ' ')" == "89504e470d0a1a0a" ]] || fail "not a PNG"
[[ $(wc -l <"$dir/menu.txt") -eq 30 ]] || fail "screen text has $(wc -l <"$dir/menu.txt") lines"
grep -q "║ Design a W2IMU feed horn ║" "$dir/menu.txt" || fail "menu item 2 not in the screen text"
grep -q "Select with ↑↓ <Enter>" "$dir/menu.txt" || fail "arrows not turned into UTF-8"
if command -v convert >/dev/null; then
  pixel() { convert "$dir/menu.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
  [[ "$(pixel 0 0)" == "0,85,0" ]] || fail "work area after F7 is $(pixel 0 0), want 0,85,0"
  [[ "$(pixel 200 208)" == "0,170,0" ]] || fail "panel is $(pixel 200 208), want green 0,170,0"
  [[ "$(pixel 88 11)" == "255,255,255" ]] || fail "title frame is $(pixel 88 11)"
  [[ "$(pixel 224 256)" == "0,0,170" ]] || fail "highlight bar under item 3 is $(pixel 224 256)"
else
  unchecked="the pixel checks need ImageMagick's convert"
fi

# An end through the exit screen: the picture as the exit screen left it.
"$tarvone" --headless --keys "<Alt-X>" --screen-text "$dir/end.txt" || fail "Alt-X exited $?"
[[ -z "$(tr -d ' \n' <"$dir/end.txt")" ]] || fail "normal end shows text"
"$tarvone" --headless --keys "<Break>" --screen-text "$dir/break.txt"
status=$?
[[ $status -eq 255 ]] || fail "break exited $status, want 255"
grep -q "Error = 255" "$dir/break.txt" || fail "user break not on the exit screen"
if [[ $failures -ne 0 ]]; then exit 1; fi
if [[ -n "${unchecked:-}" ]]; then
  echo "SKIPPED: $unchecked"
  exit 77
fi
echo "headless outputs: all passed"
