#!/usr/bin/env bash
# Saves, pictures and screen texts on a full disk (a small tmpfs, filled up): the save
# sounds the refusal tone, the outputs fail with the error, the old files stay and no
# temporary is left. Needs root for the mount.
set -u
tarvone="$(realpath "$1")"
source "$(dirname "${BASH_SOURCE[0]}")/checks.bash"
full="$dir/full"
trap 'if mountpoint -q "$full" 2>/dev/null; then umount "$full"; fi; rm -rf "$dir"' EXIT

mkdir "$full"
if [[ $(id -u) -ne 0 ]] || ! mount -t tmpfs -o size=256k tarvone-full "$full" 2>/dev/null; then
  skip "mounting a small tmpfs needs root (the test command runs as root in CI)"
fi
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
finish "full disk"
