#!/usr/bin/env bash
# With no display to open a window on, the program ends through the exit screen with
# the display message in the terminal, and exit status 0, and one line on stderr says what
# runs without a display: on the X driver alone, and with SDL left to choose, when it falls
# back on a window nobody can see.
set -u
tarvone="$1"
failures=0
for driver in x11 ""; do
  err="$(mktemp)"
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER="$driver" timeout 10 "$tarvone" </dev/null 2>"$err")"
  status=$?
  # libwayland may add a line of its own when SDL tries it and finds no runtime folder.
  said="$(grep '^tarvone' "$err")"; rm -f "$err"
  if [[ "$(wc -l <<<"$said")" -ne 1 || "$said" != *--headless* || "$said" != *dish* ]]; then
    echo "FAIL: driver '$driver': tarvone should say in one line on stderr that --headless and the"
    echo "subcommands run without a display; it says:"; echo "$said"; failures=1
  fi
  if [[ $status -ne 0 ]]; then echo "FAIL: driver '$driver': exit status $status, want 0"; failures=1; fi
  # Column 28 and column 18 with the message's seven leading blanks.
  for text in "$(printf '%28s' '')Programme can't run..." "$(printf '%25s' '')Needs a VGA colour monitor."; do
    if ! grep -qxF -- "$text" <<<"$out"; then
      echo "FAIL: driver '$driver': the terminal lacks the line \"$text\"; it shows:"; echo "$out"; failures=1
    fi
  done
done
if [[ $failures -ne 0 ]]; then exit 1; fi
echo "no_display: passed"
