#!/usr/bin/env bash
# A build without the window (-DTARVONE_WINDOW=OFF): asked for a window, the program says
# in one line that this build has none and to use --headless, exit status 1, and links
# neither SDL nor X11; the headless runs and the subcommands work as ever.
set -u
tarvone="$1"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
err="$("$tarvone" --scale 2 </dev/null 2>&1 >/dev/null)"
status=$?
[[ $status -eq 1 ]] || fail "asked for a window: exit status $status, want 1"
[[ "$err" == "tarvone: this build has no window; use --headless" ]] || fail "asked for a window, it says: $err"
libraries="$(ldd "$tarvone")"
grep -qiE "libSDL|libX11" <<<"$libraries" && fail "the program links the window's libraries:
$libraries"
"$tarvone" --headless --keys "<Alt-X>" >/dev/null || fail "a headless run failed"
"$tarvone" dish --frequency 10.368 --diameter 0.6 --fd 0.45 >/dev/null || fail "a design failed"
if [[ $failures -ne 0 ]]; then exit 1; fi
echo "no_window: passed"
