#!/usr/bin/env bash
# With no display to open a window on, the program ends through the exit screen with
# the display message in the terminal, and exit status 0: on the X driver alone, and
# with SDL left to choose, when it falls back on a window nobody can see.
set -u
tarvone="$1"
failures=0
for driver in x11 ""; do
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER="$driver" timeout 10 "$tarvone" </dev/null 2>/dev/null)"
  status=$?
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
