#!/usr/bin/env bash
# The refusal tone through SDL audio, recorded by the disk driver: a square wave of
# 877 Hz (1,193,182 Hz / 1360) within 2 %, lasting 0.40 s within 0.02 s, and Beep
# returns only after it has played out. Run by CTest with the probe's path.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_helpers.bash"
probe="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

held="$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/tone.raw" "$probe")" || {
  echo "FAIL: the probe failed"; exit 1; }
check_tone "$work/tone.raw" || exit 1
if ! awk -v t="$held" 'BEGIN { exit !(t >= 0.40 && t < 1.5) }'; then
  echo "FAIL: Beep held the program $held s, want the tone's 0.4 s and a little more"; exit 1
fi
echo "tone_probe: passed (Beep held $held s)"
