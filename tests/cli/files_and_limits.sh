#!/usr/bin/env bash
# Through the real executable, as a hostile user and a flaky machine would try it: the
# exit statuses of headless runs; streams named as outputs; a directory under the next
# results name; files written past a file-size limit (the old file stays, no temporary
# is left). Key files, a full disk and signals during saves have checks of their own.
set -u
tarvone="$(realpath "$1")"
source "$(dirname "${BASH_SOURCE[0]}")/checks.bash"

# --- Exit statuses of headless runs ------------------------------------------------------
# keys | status
statuses=(
  "<Alt-X>|0"
  "<Down><Down><Down><Enter>|0"
  "<Enter>12|0"
  "<Break>|255"
  "<Enter><Break><Space>|255"
)
for row in "${statuses[@]}"; do
  IFS='|' read -r keys want <<<"$row"
  timeout 20 "$tarvone" --headless --keys "$keys" 2>/dev/null
  status=$?
  [[ $status -eq $want ]] || fail "keys $keys: status $status, want $want"
done

# --- Streams named as outputs are written to, never replaced by a file ----------------
lines=$("$tarvone" --headless --keys "<Enter>" --screen-text /dev/stdout | wc -l)
[[ $lines -eq 30 ]] || fail "--screen-text /dev/stdout gave $lines lines, want 30"
[[ -L /dev/stdout || -c /dev/stdout ]] || fail "/dev/stdout was replaced"
mkfifo "$dir/screen.fifo"
cat "$dir/screen.fifo" >"$dir/from-fifo" &
reader=$!
# A FIFO nobody reads yet is refused at once: on a busy machine the reader may not have
# opened it when the program does, so the write is tried again, a tenth of a second
# apart, for at most ten seconds.
for ((try = 0; try < 100; try++)); do
  timeout 20 "$tarvone" --headless --keys "<Enter>" --screen-text "$dir/screen.fifo" 2>"$dir/fifo-err"
  status=$?
  [[ $status -eq 1 ]] && grep -q "nothing is reading it" "$dir/fifo-err" || break
  sleep 0.1
done
[[ $status -eq 0 ]] || fail "--screen-text to a FIFO: status $status: $(cat "$dir/fifo-err")"
wait "$reader"
[[ -p "$dir/screen.fifo" ]] || fail "the FIFO was replaced"
[[ $(wc -l <"$dir/from-fifo") -eq 30 ]] || fail "the FIFO's reader got $(wc -l <"$dir/from-fifo") lines"
"$tarvone" --headless --keys "<Enter>" --screenshot /dev/null || fail "--screenshot /dev/null: status $?"
[[ -c /dev/null ]] || fail "/dev/null was replaced"

# --- A directory under the next results name: the save takes the number after it -----
mkdir "$dir/save" && cd "$dir/save" || exit 1
: >PDA1_296.1
mkdir PDA1_296.2
"$tarvone" --headless --keys "<Enter><F3><Alt-X>" 2>"$dir/err" || fail "save past a directory: status $?"
[[ -f PDA1_296.3 && -s PDA1_296.3 ]] || fail "save past a directory: no PDA1_296.3 ($(ls))"
[[ -d PDA1_296.2 && -z "$(ls PDA1_296.2)" ]] || fail "the directory PDA1_296.2 was changed"
grep -q tone "$dir/err" && fail "save past a directory was refused"
[[ -z "$(leftovers .)" ]] || fail "temporaries left: $(leftovers .)"
cd "$dir" || exit 1

# --- A file-size limit: the write fails with its error instead of killing the program --
mkdir "$dir/limit" && cd "$dir/limit" || exit 1
prlimit --fsize=1000 "$tarvone" --headless --keys "<Enter><F3><Alt-X>" 2>"$dir/err"
status=$?
[[ $status -eq 0 ]] || fail "results file past the size limit: status $status, want 0 (153 is SIGXFSZ)"
grep -q "tone" "$dir/err" || fail "the refused save did not sound"
[[ -z "$(ls)" ]] || fail "results file past the size limit left: $(ls -A)"
for option in --screenshot --screen-text; do
  printf 'the good old file\n' >old
  prlimit --fsize=1000 "$tarvone" --headless --keys "<Enter>" "$option" old 2>"$dir/err"
  status=$?
  [[ $status -eq 1 ]] || fail "$option past the size limit: status $status, want 1"
  grep -q "File too large" "$dir/err" || fail "$option past the size limit: $(cat "$dir/err")"
  [[ "$(cat old)" == "the good old file" ]] || fail "$option past the size limit changed the old file"
  [[ "$(ls -A)" == "old" ]] || fail "$option past the size limit left: $(ls -A)"
done
cd "$dir" || exit 1

finish "files and limits"
