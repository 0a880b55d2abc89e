#!/usr/bin/env bash
# Signals during a stream of saves: the program ends as soon as the save is whole, with
# the signal's status, and leaves no torn file and no temporary. Needs strace.
set -u
tarvone="$(realpath "$1")"
source "$(dirname "${BASH_SOURCE[0]}")/checks.bash"

# strace slows every write to 5 ms, so a save of some 40 lines takes 0.2 s and the
# signal, 0.5 s in, lands in the middle of one.
# signal | status
signals=("HUP|129" "QUIT|131" "TERM|143")
saves="<Enter>$(printf '<F3>%.0s' {1..50})"
# LeakSanitizer cannot run under a tracer; the other headless runs look for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
if ! strace -o /dev/null -e trace=none true 2>/dev/null; then
  skip "strace cannot trace here"
fi
for row in "${signals[@]}"; do
  IFS='|' read -r signal want <<<"$row"
  rm -rf "$dir/sig" && mkdir "$dir/sig" && cd "$dir/sig" || exit 1
  # A background command of a script starts with QUIT ignored: give it back first.
  env --default-signal=HUP,QUIT strace -o /dev/null -e trace=write \
    -e inject=write:delay_enter=5000 "$tarvone" --headless --keys "$saves" 2>/dev/null &
  tracer=$!
  sleep 0.5
  pid="$(pgrep -P "$tracer" -x tarvone)"
  if [[ -z "$pid" ]]; then
    fail "SIG$signal: the program under strace was not found"
  else
    kill -s "$signal" "$pid"
  fi
  wait "$tracer"
  status=$?
  [[ $status -eq $want ]] || fail "SIG$signal during a save: status $status, want $want"
  count=$(find . -maxdepth 1 -name 'PDA*' | wc -l)
  [[ $count -ge 1 && $count -lt 50 ]] || fail "SIG$signal: $count saves finished, want 1 to 49"
  # Every save of the same values writes the same bytes: any other content is torn.
  first="$(find . -maxdepth 1 -name 'PDA*' | sort | head -n 1)"
  for file in PDA*; do
    cmp -s "$file" "$first" || fail "SIG$signal left $file different from $first (torn)"
  done
  [[ -z "$(leftovers .)" ]] || fail "SIG$signal left temporaries: $(leftovers .)"
  cd "$dir" || exit 1
done
# Under nohup the hang-up stays ignored and the run goes on to its end.
rm -rf "$dir/sig" && mkdir "$dir/sig" && cd "$dir/sig" || exit 1
env --ignore-signal=HUP strace -o /dev/null -e trace=write -e inject=write:delay_enter=5000 \
  "$tarvone" --headless --keys "<Enter><F3><F3><F3>" 2>/dev/null &
tracer=$!
sleep 0.3
kill -HUP "$(pgrep -P "$tracer" -x tarvone)"
wait "$tracer"
status=$?
[[ $status -eq 0 ]] || fail "SIGHUP under nohup: status $status, want 0"
[[ $(find . -maxdepth 1 -name 'PDA*' | wc -l) -eq 3 ]] || fail "SIGHUP under nohup: $(ls)"
cd "$dir" || exit 1
finish "signals during saves"
