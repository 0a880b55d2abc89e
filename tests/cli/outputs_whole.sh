#!/usr/bin/env bash
# Through the real executable: the outputs of the subcommands and of headless runs under a
# file-size limit, ending signals, FIFOs, a full disk, two names for one file, symlinks
# and an unwritable standard output. Whatever happens, no temporary is left, a run that
# writes several files leaves all or none, and nothing waits for ever. Cases that need
# what this machine cannot give (root for a mount, strace) say SKIPPED.
set -u
tarvone="$(realpath "$1")"
dir="$(mktemp -d)"
full="$dir/full"
holder=""
cleanup() {
  [[ -n "$holder" ]] && kill "$holder" 2>/dev/null
  if mountpoint -q "$full" 2>/dev/null; then umount "$full"; fi
  rm -rf "$dir"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
skip() { echo "SKIPPED: $*"; }
export SOURCE_DATE_EPOCH=1767225600
# LeakSanitizer cannot run under a tracer, nor report from a process ended in a handler.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"

# A fresh empty folder for each case; what it holds afterwards, hidden names included.
fresh() { rm -rf "$dir/run" && mkdir "$dir/run" && cd "$dir/run" || exit 1; }
entries() { find . -mindepth 1 -printf '%P ' | sort; }

dish=(dish --band 23cm --diameter 1.2 --fd 0.45)
# Some 2.5 MB of PDF, drawn in about a second.
big=(dish --band 23cm --diameter 10 --fd 0.45 --hub 1 --ribs 1000 --paper a3)

# --- A file-size limit: "File too large", status 1, nothing left ----------------------
# what | limit | arguments
limits=(
  "template|10000|${dish[*]} --template x.pdf"
  "--output|1000|${dish[*]} --output o.txt"
  "--output and template|10000|${dish[*]} --output o.txt --template x.pdf"
)
for row in "${limits[@]}"; do
  IFS='|' read -r what limit args <<<"$row"
  fresh
  # shellcheck disable=SC2086 # the arguments are words
  prlimit --fsize="$limit" "$tarvone" $args >/dev/null 2>"$dir/err"
  status=$?
  [[ $status -eq 1 ]] || fail "$what past the size limit: status $status, want 1 (153 is SIGXFSZ)"
  grep -q "File too large (nothing written)" "$dir/err" || fail "$what past the size limit: $(cat "$dir/err")"
  [[ -z "$(entries)" ]] || fail "$what past the size limit left: $(entries)"
done

# --- Ending signals while a large template is written -----------------------------------
# strace holds the fsync of the template's temporary for 3 s, so the signal, sent as soon
# as the temporary is there (however slow the build: a sanitizer's takes seconds to draw
# it), finds it in flight and not yet named.
# signal | status
signals=("TERM|143" "INT|130" "HUP|129" "QUIT|131")
if ! strace -o /dev/null -e trace=none true 2>/dev/null; then
  skip "signals during a template: strace cannot trace here"
else
  for row in "${signals[@]}"; do
    IFS='|' read -r signal want <<<"$row"
    fresh
    # A background command of a script starts with INT and QUIT ignored: give them back.
    env --default-signal=HUP,INT,QUIT strace -o /dev/null -e trace=fsync \
      -e inject=fsync:delay_enter=3000000 "$tarvone" "${big[@]}" --template big.pdf \
      >/dev/null 2>&1 &
    tracer=$!
    pid="" temporary=""
    for ((tries = 0; tries < 300; tries++)); do
      [[ -z "$temporary" ]] || break
      sleep 0.1
      [[ -n "$pid" ]] || pid="$(pgrep -P "$tracer" -x tarvone)"
      temporary="$(find . -name '.big.pdf.*.tmp')"
    done
    if [[ -z "$pid" ]]; then
      fail "SIG$signal: the program under strace was not found"
    else
      [[ -n "$temporary" ]] || fail "SIG$signal: no temporary in flight to remove within 30 s"
      kill -s "$signal" "$pid"
    fi
    wait "$tracer"
    status=$?
    [[ $status -eq $want ]] || fail "SIG$signal during a template: status $status, want $want"
    [[ -z "$(entries)" ]] || fail "SIG$signal during a template left: $(entries)"
  done
fi

# --- FIFOs: never waited on for a reader; a full one waits only until a signal ---------
fresh
mkfifo screen.fifo
for option in --screenshot --screen-text; do
  timeout -k 2 10 "$tarvone" --headless --keys "<Enter>" "$option" screen.fifo 2>"$dir/err"
  status=$?
  [[ $status -eq 1 ]] || fail "$option to a FIFO nobody reads: status $status, want 1 (124: it waited)"
  grep -q "screen.fifo: nothing is reading it" "$dir/err" || fail "$option to a FIFO nobody reads: $(cat "$dir/err")"
  [[ -p screen.fifo ]] || fail "$option replaced the FIFO"
done
# A reader that never reads, its pipe shrunk to one page: the picture does not fit and
# the program waits for room, until SIGTERM ends it.
perl -e 'open(my $f, "+<", $ARGV[0]) or die; fcntl($f, 1031, 4096); sleep 30' screen.fifo &
holder=$!
sleep 0.3
timeout -s KILL 20 "$tarvone" --headless --keys "<Enter>" --screenshot screen.fifo 2>/dev/null &
runner=$!
sleep 1
kill -TERM "$(pgrep -P "$runner" -x tarvone || echo "$runner")" 2>/dev/null
wait "$runner"
status=$?
[[ $status -eq 143 ]] || fail "SIGTERM while a full FIFO waits: status $status, want 143 (137: only SIGKILL ended it)"
kill "$holder" 2>/dev/null
wait "$holder" 2>/dev/null
holder=""

# --- Two names for one file: refused before anything is written -----------------------
fresh
mkdir sub
ln -s . here
# what | arguments | words of the message
clashes=(
  "./x.svg and x.svg|${dish[*]} --output ./x.svg --template x.svg|--template x.svg is also the --output file"
  "sub/../x.svg|${dish[*]} --output x.svg --template sub/../x.svg|--template sub/../x.svg is also the --output file"
  "through a symlinked folder|${dish[*]} --output here/x.svg --template x.svg|--template x.svg is also the --output file"
  "screenshot and screen text|--headless --keys <Enter> --screenshot shot --screen-text ./shot|are one file"
)
for row in "${clashes[@]}"; do
  IFS='|' read -r what args words <<<"$row"
  # shellcheck disable=SC2086
  "$tarvone" $args >/dev/null 2>"$dir/err"
  status=$?
  [[ $status -eq 2 ]] || fail "$what: status $status, want 2"
  grep -qF -- "$words" "$dir/err" || fail "$what: $(cat "$dir/err")"
  [[ "$(entries)" == "here sub " ]] || fail "$what: the refused run left $(entries)"
done
# One device named twice is no clash: each write goes through to it.
"$tarvone" --headless --keys "<Enter>" --screenshot /dev/null --screen-text /dev/null ||
  fail "/dev/null as both outputs: status $?"

# --- A full disk with two outputs: all or none ------------------------------------------
mkdir "$full"
if [[ $(id -u) -ne 0 ]] || ! mount -t tmpfs -o size=512k tarvone-full "$full" 2>/dev/null; then
  skip "full disk: mounting a tmpfs needs root (the test command runs as root in CI)"
else
  cd "$full" || exit 1
  # Room for the report (some 2 kB) and not for the template.
  dd if=/dev/zero of=filler bs=4k count=100 2>/dev/null
  "$tarvone" "${big[@]}" --template big.pdf --output o.txt 2>"$dir/err"
  status=$?
  [[ $status -eq 1 ]] || fail "two outputs on a full disk: status $status, want 1"
  grep -q "No space left on device (nothing written)" "$dir/err" || fail "two outputs on a full disk: $(cat "$dir/err")"
  [[ "$(entries)" == "filler " ]] || fail "two outputs on a full disk left $(entries)"
  # The screens' outputs: both old files stay when one new one cannot be written.
  printf 'the good old text\n' >screen.txt
  printf 'the good old picture\n' >shot.png
  # One page free: the screen text fits, the picture does not.
  dd if=/dev/zero of=page bs=4k count=1 2>/dev/null
  dd if=/dev/zero of=filler2 bs=4k 2>/dev/null
  rm page
  "$tarvone" --headless --keys "<Enter>" --screen-text screen.txt --screenshot shot.png 2>"$dir/err"
  status=$?
  [[ $status -eq 1 ]] || fail "screen text and screenshot on a full disk: status $status, want 1"
  grep -q "shot.png: No space left on device" "$dir/err" || fail "screenshot on a full disk: $(cat "$dir/err")"
  [[ "$(cat screen.txt)" == "the good old text" ]] || fail "the screen text was replaced though the screenshot failed"
  [[ "$(cat shot.png)" == "the good old picture" ]] || fail "the old screenshot changed"
  [[ -z "$(find . -name '.*.tmp')" ]] || fail "temporaries left on the full disk"
  cd "$dir" || exit 1
fi

# --- A symlink is written through; - is standard output -------------------------------
fresh
mkdir real
ln -s real/screen.txt link.txt
ln -s real/shot.png link.png
printf 'old\n' >real/screen.txt
"$tarvone" --headless --keys "<Enter>" --screen-text link.txt --screenshot link.png ||
  fail "outputs through symlinks: status $?"
[[ -L link.txt && -L link.png ]] || fail "a symlink was replaced by a file: $(ls -l)"
[[ $(wc -l <real/screen.txt) -eq 30 ]] || fail "the symlink's target holds $(wc -l <real/screen.txt) lines, want 30"
cmp -s -n 4 <(printf '\x89PNG') real/shot.png || fail "the dangling symlink's target is no PNG"
"$tarvone" bands --output - >"$dir/out" || fail "bands --output -: status $?"
grep -q "^23cm " "$dir/out" || fail "bands --output - wrote no list to standard output"
[[ ! -e ./- ]] || fail "bands --output - wrote a file named -"

# --- Standard output that cannot be written: status 1 and a message ---------------------
# what | arguments
unwritable=("--version|--version" "--help|--help" "bands|bands" "dish --help|dish --help")
for row in "${unwritable[@]}"; do
  IFS='|' read -r what args <<<"$row"
  # shellcheck disable=SC2086
  "$tarvone" $args >/dev/full 2>"$dir/err"
  status=$?
  [[ $status -eq 1 ]] || fail "$what >/dev/full: status $status, want 1"
  grep -q "No space left on device" "$dir/err" || fail "$what >/dev/full: $(cat "$dir/err")"
done

if [[ $failures -ne 0 ]]; then exit 1; fi
echo "outputs whole: all passed"
