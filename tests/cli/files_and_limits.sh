#!/usr/bin/env bash
# Through the real executable, as a hostile user and a flaky machine would try it: key
# scripts that are too large, not files, or broken far in; files written on a full disk
# or past a file-size limit (the old file stays, no temporary is left); signals during a
# stream of saves; a directory under the next results name; and the exit statuses of
# headless runs. Cases that need what this machine cannot give (root for a mount, a build
# without AddressSanitizer for an address-space limit) say SKIPPED.
set -u
tarvone="$(realpath "$1")"
dir="$(mktemp -d)"
full="$dir/full"
cleanup() {
  if mountpoint -q "$full" 2>/dev/null; then umount "$full"; fi
  rm -rf "$dir"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
skip() { echo "SKIPPED: $*"; }

# An address-space limit cannot be set for a build whose sanitizer reserves terabytes.
small_memory=(prlimit --as=150000000)  # 150 MB
if ldd "$tarvone" 2>/dev/null | grep -q asan || nm "$tarvone" 2>/dev/null | grep -q __asan_init; then
  small_memory=()
  skip "address-space limit (AddressSanitizer build): the key-file cases run without it"
fi

# Temporaries the program left in a folder: hidden names ending in .tmp.
leftovers() { find "$1" -maxdepth 1 -name '.*.tmp' -printf '%f '; }

# --- Key scripts: refused with status 2 and a short message naming the problem --------
head -c 20000000 /dev/zero | tr '\0' '7' >"$dir/20mb.keys"
printf '<Enter>%.0s' {1..10} >"$dir/short.keys"
{ printf '12<\033[2J\007'; head -c 5000000 /dev/zero | tr '\0' 'k'; } >"$dir/unclosed.keys"
mkdir "$dir/keys.d"
mkfifo "$dir/keys.fifo"
# what | file | words the message must hold
refusals=(
  "20 MB key file|$dir/20mb.keys|larger than 16 MB"
  "directory|$dir/keys.d|not a regular file"
  "/dev/zero|/dev/zero|not a regular file"
  "FIFO with no writer|$dir/keys.fifo|not a regular file"
  "unclosed < after 5 MB|$dir/unclosed.keys|unclosed key name at byte 3"
)
for row in "${refusals[@]}"; do
  IFS='|' read -r what file words <<<"$row"
  timeout 20 "${small_memory[@]}" "$tarvone" --headless --keys-file "$file" 2>"$dir/err"
  status=$?
  [[ $status -eq 2 ]] || fail "$what: status $status, want 2"
  grep -qF -- "$words" "$dir/err" || fail "$what: message lacks '$words': $(head -c 300 "$dir/err")"
  [[ $(head -n 1 "$dir/err" | wc -c) -le 160 ]] || fail "$what: message of $(wc -c <"$dir/err") bytes"
  LC_ALL=C grep -q '[[:cntrl:]]' <(tr -d '\n' <"$dir/err") && fail "$what: raw control bytes in the message"
done
# The same limit for standard input, which is read no further than the limit.
timeout 20 "${small_memory[@]}" "$tarvone" --headless --keys-file - <"$dir/20mb.keys" 2>"$dir/err"
status=$?
[[ $status -eq 2 ]] || fail "20 MB on standard input: status $status, want 2"
grep -qF "larger than 16 MB" "$dir/err" || fail "20 MB on standard input: $(cat "$dir/err")"
timeout 20 "$tarvone" --headless --keys-file - <"$dir/short.keys" || fail "keys from standard input: status $?"
# A script just under the limit runs, held in far less memory than its keys once took.
head -c 15000000 /dev/zero | tr '\0' '7' >"$dir/15mb.keys"
timeout 60 "${small_memory[@]}" "$tarvone" --headless --keys-file "$dir/15mb.keys" ||
  fail "15 MB key file in small memory: status $?"
rm -f "$dir"/*.keys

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
timeout 20 "$tarvone" --headless --keys "<Enter>" --screen-text "$dir/screen.fifo" ||
  fail "--screen-text to a FIFO: status $?"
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

# --- A full disk (a small tmpfs, filled up) ----------------------------------------------
mkdir "$full"
if [[ $(id -u) -ne 0 ]] || ! mount -t tmpfs -o size=256k tarvone-full "$full" 2>/dev/null; then
  skip "full disk: mounting a tmpfs needs root (the test command runs as root in CI)"
else
  printf 'the good old picture\n' >"$full/shot.png"
  printf 'the good old text\n' >"$full/screen.txt"
  dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null
  cd "$full" || exit 1
  "$tarvone" --headless --keys "<Enter><F3><Alt-X>" 2>"$dir/err" || fail "save on a full disk: status $?"
  grep -q "tone" "$dir/err" || fail "the save on a full disk did not sound"
  ls PDA* >/dev/null 2>&1 && fail "save on a full disk left $(ls PDA*)"
  for row in "--screenshot|shot.png|the good old picture" "--screen-text|screen.txt|the good old text"; do
    IFS='|' read -r option file old <<<"$row"
    "$tarvone" --headless --keys "<Enter>" "$option" "$full/$file" 2>"$dir/err"
    status=$?
    [[ $status -eq 1 ]] || fail "$option on a full disk: status $status, want 1"
    grep -q "No space left on device" "$dir/err" || fail "$option on a full disk: $(cat "$dir/err")"
    [[ "$(cat "$full/$file")" == "$old" ]] || fail "$option on a full disk changed the old file"
  done
  [[ -z "$(leftovers "$full")" ]] || fail "temporaries left on the full disk: $(leftovers "$full")"
  cd "$dir" || exit 1
fi

# --- Signals during a save: the program ends as soon as the save is whole --------------
# strace slows every write to 5 ms, so a save of some 40 lines takes 0.2 s and the
# signal, 0.5 s in, lands in the middle of one.
# signal | status
signals=("HUP|129" "QUIT|131" "TERM|143")
saves="<Enter>$(printf '<F3>%.0s' {1..50})"
# LeakSanitizer cannot run under a tracer; the other headless runs look for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
if ! strace -o /dev/null -e trace=none true 2>/dev/null; then
  skip "signals during a save: strace cannot trace here"
else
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
fi

if [[ $failures -ne 0 ]]; then exit 1; fi
echo "files and limits: all passed"
