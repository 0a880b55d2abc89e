#!/usr/bin/env bash
# Key scripts that are too large, not files, or broken far in are refused with status 2
# and a short message naming the problem; one just under the limit runs.
#   key_files.sh TARVONE [COMMAND...]   COMMAND (such as a prlimit) runs each program
set -u
tarvone="$(realpath "$1")"
source "$(dirname "${BASH_SOURCE[0]}")/checks.bash"
limit=("${@:2}")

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
  timeout 20 "${limit[@]}" "$tarvone" --headless --keys-file "$file" 2>"$dir/err"
  status=$?
  [[ $status -eq 2 ]] || fail "$what: status $status, want 2"
  grep -qF -- "$words" "$dir/err" || fail "$what: message lacks '$words': $(head -c 300 "$dir/err")"
  [[ $(head -n 1 "$dir/err" | wc -c) -le 160 ]] || fail "$what: message of $(wc -c <"$dir/err") bytes"
  LC_ALL=C grep -q '[[:cntrl:]]' <(tr -d '\n' <"$dir/err") && fail "$what: raw control bytes in the message"
done
# The same limit for standard input, which is read no further than the limit.
timeout 20 "${limit[@]}" "$tarvone" --headless --keys-file - <"$dir/20mb.keys" 2>"$dir/err"
status=$?
[[ $status -eq 2 ]] || fail "20 MB on standard input: status $status, want 2"
grep -qF "larger than 16 MB" "$dir/err" || fail "20 MB on standard input: $(cat "$dir/err")"
timeout 20 "$tarvone" --headless --keys-file - <"$dir/short.keys" || fail "keys from standard input: status $?"
# A script just under the limit runs (in small memory, held in far less than its keys).
head -c 15000000 /dev/zero | tr '\0' '7' >"$dir/15mb.keys"
timeout 60 "${limit[@]}" "$tarvone" --headless --keys-file "$dir/15mb.keys" ||
  fail "15 MB key file: status $?"
rm -f "$dir"/*.keys

finish "key files"
