#!/usr/bin/env bash
# On a machine without a sound card the tone is silent and says nothing: ALSA's own
# lines ("ALSA lib confmisc.c:855:(parse_card) cannot find card '0'") do not reach the
# terminal. SDL is made to try ALSA; a refused value on the dish screen sounds the tone.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_helpers.bash"
tarvone="$1"
work="$(mktemp -d)"
start_xvfb_for_program "$work" || exit 1
if ! ldconfig -p 2>/dev/null | grep -q 'libasound\.so\.2'; then
  echo "SKIPPED: no libasound on this machine"
  exit 77
fi

SDL_AUDIODRIVER=alsa "$tarvone" --scale 1 2>"$work/stderr" &
pid=$!
focus_window >/dev/null || { echo "FAIL: no window titled tarvone"; exit 1; }
xdotool key Return 1 space 2 Return
sleep 1.5  # the tone, or the wait in its place
xdotool key Escape alt+x
wait "$pid" || { echo "FAIL: exit status $?"; pid=""; exit 1; }
pid=""
if grep -q 'ALSA lib' "$work/stderr"; then
  echo "FAIL: ALSA's lines reached the terminal:"
  head -n 3 "$work/stderr"
  exit 1
fi
echo "no_sound_lines: passed"
