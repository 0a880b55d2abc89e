# Sourced by the command-line checks: a scratch folder removed at exit, FAIL lines
# counted, and SKIPPED with the status ctest counts as a skip.
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# skip WHY: this check cannot run here; nothing of it counts as passed.
skip() {
  echo "SKIPPED: $*"
  exit 77
}
# finish WHAT: the status of the whole check.
finish() {
  if [[ $failures -ne 0 ]]; then exit 1; fi
  echo "$1: all passed"
}
# Temporaries the program left in a folder: hidden names ending in .tmp.
leftovers() { find "$1" -maxdepth 1 -name '.*.tmp' -printf '%f '; }
