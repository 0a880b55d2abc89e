#!/usr/bin/env bash
# The command line: options refused before anything runs, --help and --version.
set -u
tarvone="$1"
failures=0
expect_status() {
  local want="$1"; shift
  "$tarvone" "$@" >/tmp/tarvone-cli-out.$$ 2>/tmp/tarvone-cli-err.$$
  local got=$?
  if [[ $got -ne $want ]]; then
    echo "FAIL: tarvone $* exited $got, want $want"; failures=$((failures + 1))
  fi
}
expect_stderr_names() {
  local word="$1"
  if ! grep -qF -- "$word" /tmp/tarvone-cli-err.$$; then
    echo "FAIL: message does not name $word: $(cat /tmp/tarvone-cli-err.$$)"; failures=$((failures + 1))
  fi
}
expect_status 0 --help
grep -q -- "--headless" /tmp/tarvone-cli-out.$$ || { echo "FAIL: usage lacks --headless"; failures=$((failures + 1)); }
expect_status 0 --version
grep -q "^tarvone " /tmp/tarvone-cli-out.$$ || { echo "FAIL: no version"; failures=$((failures + 1)); }
expect_status 2 --frobnicate; expect_stderr_names "--frobnicate"
expect_status 2 --scale 0; expect_stderr_names "--scale"
expect_status 2 --scale x; expect_stderr_names "--scale"
expect_status 2 --headless --screenshot; expect_stderr_names "--screenshot"
expect_status 2 --headless --keys "<Enter><Bogus>"; expect_stderr_names "<Bogus>"
expect_status 2 --headless --keys-file /nonexistent/keys.txt; expect_stderr_names "/nonexistent/keys.txt"
# The subcommands' spellings: --name=VALUE, and one of each option that takes a value.
expect_status 0 --headless --scale=2 --keys="<Alt-X>"
expect_status 2 --headless --keys "<Alt-X>" --keys "<Alt-X>"; expect_stderr_names "--keys"
# Words that are not options are the colour argument or ignored.
expect_status 0 --headless abc 21 --keys "<Alt-X>"
rm -f /tmp/tarvone-cli-out.$$ /tmp/tarvone-cli-err.$$
if [[ $failures -ne 0 ]]; then exit 1; fi
echo "options: all passed"
