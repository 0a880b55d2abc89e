# Shared by the window tests and the benchmark (sourced, not run): a private Xvfb,
# waiting for the window, reading pixels of a window capture, process CPU time and the
# analysis of a tone recorded by SDL's disk audio driver.

# Starts Xvfb on a free display and exports DISPLAY; stopped by stop_xvfb (set a trap).
start_xvfb() {
  local fifo
  fifo="$(mktemp -u)"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  local number
  if ! read -r -t 10 number <"$fifo"; then
    rm -f "$fifo"
    echo "Xvfb did not start" >&2
    return 1
  fi
  rm -f "$fifo"
  export DISPLAY=":$number"
}

stop_xvfb() {
  if [[ -n "${XVFB_PID:-}" ]]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=""
  fi
}

# Window id of the program's window once it is mapped, focused for the keys to come.
focus_window() {
  local id
  id="$(timeout 10 xdotool search --sync --onlyvisible --name '^tarvone$' | head -n 1)"
  [[ -n "$id" ]] || return 1
  timeout 10 xdotool windowfocus --sync "$id" || return 1
  echo "$id"
}

# Colour of pixel (x, y) of window id as RRGGBB, from a fresh capture.
pixel_of() {
  xwd -silent -id "$1" | convert xwd:- -format "%[hex:p{$2,$3}]" info: 2>/dev/null
}

# Waits up to 5 s for pixel (x, y) of window id to become colour RRGGBB.
wait_pixel() {
  local id="$1" x="$2" y="$3" want="$4" got="" i
  for ((i = 0; i < 50; i++)); do
    got="$(pixel_of "$id" "$x" "$y")"
    [[ "$got" == "$want" ]] && return 0
    sleep 0.1
  done
  echo "pixel ($x,$y) is $got, want $want" >&2
  return 1
}

# User plus system CPU time of a process in seconds.
cpu_seconds() {
  local stat
  stat="$(cat "/proc/$1/stat")"
  stat="${stat##*) }"  # the fields after the command name
  # utime and stime are fields 14 and 15 of the whole line, 12 and 13 after the name.
  awk -v hz="$(getconf CLK_TCK)" '{ printf "%.2f", ($12 + $13) / hz }' <<<"$stat"
}

# Prints "samples levels crossings hertz seconds" for the sound in a disk-audio file of
# signed 16-bit mono samples at rate Hz: the sound is the run from the first to the last
# sample that is not silence.
analyse_tone() {
  od -An -v -t d2 -w2 "$1" | awk -v rate="$2" '
    { s[NR] = $1 + 0 }
    END {
      first = 0; last = 0
      for (i = 1; i <= NR; i++) if (s[i] != 0) { if (!first) first = i; last = i }
      if (!first) { print "0 0 0 0 0"; exit }
      levels = 0; crossings = 0
      for (i = first; i <= last; i++) {
        if (!(s[i] in seen)) { seen[s[i]] = 1; levels++ }
        if (i > first && (s[i] > 0) != (s[i - 1] > 0)) crossings++
      }
      n = last - first + 1
      printf "%d %d %d %.1f %.4f\n", n, levels, crossings, crossings / 2 / (n / rate), n / rate
    }'
}

# Checks that a disk-audio recording holds one refusal tone: two levels only (a square
# wave), 877 Hz within 2 %, 0.40 s within 0.02 s.
check_tone() {
  local result samples levels crossings hertz seconds
  result="$(analyse_tone "$1" 44100)"
  read -r samples levels crossings hertz seconds <<<"$result"
  echo "tone: $samples samples, $levels levels, $crossings crossings, $hertz Hz, $seconds s"
  if [[ "$levels" -ne 2 ]]; then
    echo "FAIL: the sound has $levels levels, a square wave has 2"; return 1
  fi
  if ! awk -v f="$hertz" -v t="$seconds" 'BEGIN { exit !(f > 877 * 0.98 && f < 877 * 1.02 && t > 0.38 && t < 0.42) }'; then
    echo "FAIL: want 877 Hz within 2 % for 0.40 s within 0.02 s"; return 1
  fi
}

# CPU time of all threads of a process in nanoseconds (finer than cpu_seconds' ticks),
# summed in awk's doubles and printed whole: exact to 2^53 ns, where "%d" stopped at 2^31.
cpu_nanoseconds() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%.0f", sum }'
}

# Starts Xvfb and arranges that, when the script exits, the program (its pid in $pid) is
# killed, the X server stopped and the scratch folder WORK_DIR, if given, removed.
start_xvfb_for_program() {
  pid=""
  scratch="${1:-}"
  trap 'if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null; fi; stop_xvfb; if [[ -n "$scratch" ]]; then rm -rf "$scratch"; fi' EXIT
  start_xvfb
}
