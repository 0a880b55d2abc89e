#!/usr/bin/env bash
# Sets up, builds and runs the tests, with compiler warnings as errors, in stages:
#   bash scripts/test.sh                         every stage, as CI runs it
#   bash scripts/test.sh --stage clang --stage fuzz   only these (also --stage clang,fuzz)
# Options: --jobs N (parallel builds and tests; default: every processor), --apt (also
# install the Debian package with apt-get and purge it again, as under CI=true).
# The stages:
#   lint      the sources' checks, once: C++ formatting, names (clang-tidy), the page's
#             JavaScript (eslint) and the core's include checks
#   native    the usual build (GCC, RelWithDebInfo): every other test, the real window
#             under Xvfb (the window tests start Xvfb themselves) and the staged install
#   release   Release with GCC: the headless tests, for what only full optimisation shows
#   clang     clang++: the headless tests, for the other compiler's warnings
#   sanitize  the headless tests under AddressSanitizer and UndefinedBehaviorSanitizer
#   web       the page, built with emscripten: every tests/web/*_test.mjs under Node.js,
#             the page driven in chromium through Playwright, against the native program
#   package   the Debian package: built, checked and run unpacked in a scratch root,
#             against the native program; installed with apt-get and purged only under
#             CI=true or --apt (this machine's packages stay as they are)
#   fuzz      every libFuzzer target for a few seconds (clang, -DTARVONE_FUZZ=ON)
# The build trees go under TARVONE_BUILD_ROOT (default: a folder of this checkout's own
# under ${TMPDIR:-/tmp}, kept for the next run; under CI=true removed at the end), so the
# checkout stays small. Ninja and
# ccache are used where installed. At the end a summary gives each stage's time and its
# passed, failed and skipped checks; a check that could not run counts as skipped; every
# failed test by name with its first message line.
# Exit status: 0 all passed, 1 a stage failed, 2 a usage error.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/build_trees.bash"
source "$root/tests/install/expected_files.bash"

all_stages=(lint native release clang sanitize web package fuzz)
usage() {
  echo "usage: bash scripts/test.sh [--stage STAGE[,STAGE...]]... [--jobs N] [--apt]"
  echo "stages: ${all_stages[*]}"
}
usage_error() {
  echo "test.sh: $*" >&2
  usage >&2
  exit 2
}
stages=()
jobs="$(nproc)"
# --name=value is read as --name value.
args=()
for arg in "$@"; do
  case "$arg" in
    --stage=* | --jobs=*) args+=("${arg%%=*}" "${arg#*=}") ;;
    *) args+=("$arg") ;;
  esac
done
set -- "${args[@]}"
while [[ $# -gt 0 ]]; do
  case "$1" in
    --stage | --jobs) [[ $# -ge 2 ]] || usage_error "$1 wants a value" ;;&
    --stage)
      IFS=, read -ra named <<<"$2"
      [[ ${#named[@]} -gt 0 ]] || usage_error "--stage wants a stage name"
      for stage in "${named[@]}"; do
        [[ " ${all_stages[*]} " == *" $stage "* ]] || usage_error "no stage '$stage'"
        [[ " ${stages[*]} " == *" $stage "* ]] || stages+=("$stage")
      done
      shift
      ;;
    --jobs)
      [[ "$2" =~ ^[1-9][0-9]*$ ]] || usage_error "--jobs wants a whole number, not '$2'"
      jobs="$2"
      shift
      ;;
    --apt) export TARVONE_TEST_APT=1 ;;
    -h | --help) usage; exit 0 ;;
    *) usage_error "unknown argument '$1'" ;;
  esac
  shift
done
# Stages run in the order of all_stages, however they were named.
if [[ ${#stages[@]} -eq 0 ]]; then
  stages=("${all_stages[@]}")
else
  named=("${stages[@]}")
  stages=()
  for stage in "${all_stages[@]}"; do
    [[ " ${named[*]} " == *" $stage "* ]] && stages+=("$stage")
  done
fi

results="$(mktemp -d)"
cleanup=("$results")
if [[ -z "${TARVONE_BUILD_ROOT:-}" ]]; then
  export TARVONE_BUILD_ROOT="${TMPDIR:-/tmp}/tarvone-test-$(printf %s "$root" | cksum | cut -d' ' -f1)"
  # CI checks out afresh every time, so its trees would only pile up.
  [[ "${CI:-}" == true ]] && cleanup+=("$TARVONE_BUILD_ROOT")
fi
TARVONE_BUILD_ROOT="$(realpath -m "$TARVONE_BUILD_ROOT")"  # the scripts run from other folders
trap 'rm -rf "${cleanup[@]}"' EXIT
export CMAKE_BUILD_PARALLEL_LEVEL="$jobs"
mkdir -p "$TARVONE_BUILD_ROOT"

# --- What every stage uses -------------------------------------------------------------

# build NAME [CMAKE OPTIONS...]: configures and builds the tree NAME, warnings as errors.
build() {
  configure "$@"
  cmake --build "$(build_tree "$1")" -j"$jobs"
}
configure() {
  local dir
  dir="$(build_tree "$1")"
  shift
  fast_build_options "$dir" ccache
  cmake -S "$root" -B "$dir" "${fast_options[@]}" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >/dev/null
}

# count PASSED FAILED SKIPPED: adds to the current stage's tally.
count() {
  echo "$1 $2 $3" >>"$results/$stage.counts"
}

# run_ctest NAME [CTEST OPTIONS...]: the tests of tree NAME, counted from ctest's report.
run_ctest() {
  local dir junit status=0
  dir="$(build_tree "$1")"
  shift
  junit="$results/$stage-$(date +%s%N).xml"
  ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$jobs" --output-junit "$junit" "$@" ||
    status=$?
  if [[ -f "$junit" ]]; then
    local tests failures skipped disabled
    tests="$(junit_attribute tests "$junit")"
    failures="$(junit_attribute failures "$junit")"
    skipped="$(junit_attribute skipped "$junit")"
    disabled="$(junit_attribute disabled "$junit")"
    count $((tests - failures - skipped - disabled)) "$failures" $((skipped + disabled))
    skip_reasons "$junit" >>"$results/$stage.skips"
    junit_failures "$junit" >>"$results/$stage.failures"
  fi
  return $status
}
# junit_failures JUNIT: "test: its first message line" for every test that failed: the
# first line of its output that tells a failure (a gtest "file:line: Failure" with the line
# after it), else its last line.
junit_failures() {
  awk '
    function unescape(s) {
      gsub(/&apos;/, "\047", s); gsub(/&quot;/, "\"", s); gsub(/&lt;/, "<", s)
      gsub(/&gt;/, ">", s); gsub(/&amp;/, "\\&", s); return s
    }
    function report() {
      line = first != "" ? first : last
      if (line == "") line = why != "" ? why : "(no output)"
      print name ": " substr(unescape(line), 1, 200)
    }
    /<testcase / {
      match($0, /name="[^"]*"/); name = unescape(substr($0, RSTART + 6, RLENGTH - 7))
      failed = $0 ~ /status="fail"/; first = ""; last = ""; why = ""; joining = 0; out = 0
    }
    failed && /<failure message="/ { why = $0; sub(/.*<failure message="/, "", why); sub(/".*/, "", why) }
    failed && /<system-out>/ { out = 1; sub(/.*<system-out>/, "") }
    failed && out {
      text = $0; done = sub(/<\/system-out>.*/, "", text); gsub(/^[ \t]+|[ \t]+$/, "", text)
      if (joining && text != "") { first = first " " text; joining = 0 }
      else if (first == "" && text ~ /(Failure|FAIL|[Ee]rror|[Aa]ssert|[Aa]bort|Sanitizer|runtime error|[Tt]imeout)/) {
        first = text; joining = text ~ /: Failure$/
      }
      if (text != "") last = text
      if (done) out = 0
    }
    failed && /<\/testcase>/ { report(); failed = 0 }' "$1"
}
# tap_failures TAP: "test: its first message line" for every top-level test of a TAP report
# that failed.
tap_failures() {
  awk '
    /^not ok [0-9]+ - / { if (name != "") print name ": " (message == "" ? "(no message)" : message)
                          name = $0; sub(/^not ok [0-9]+ - /, "", name); message = ""; block = 0; next }
    /^(ok|not ok) / { if (name != "") print name ": " (message == "" ? "(no message)" : message); name = "" }
    name != "" && message == "" && block { m = $0; gsub(/^[ \t]+/, "", m); if (m != "") message = m; next }
    name != "" && /^  error: / {
      m = $0; sub(/^  error: /, "", m)
      if (m ~ /^[|>]-?$/) block = 1; else { gsub(/^\047|\047$/, "", m); message = m }
    }
    END { if (name != "") print name ": " (message == "" ? "(no message)" : message) }' "$1"
}
# skip_reasons JUNIT: "test: why" for every test that did not run, the why from its
# SKIPPED line.
skip_reasons() {
  awk '
    /<testcase / {
      match($0, /name="[^"]*"/); name = substr($0, RSTART + 6, RLENGTH - 7)
      skipped = $0 ~ /status="(notrun|disabled)"/; why = ""
    }
    skipped && /SKIPPED: / { why = $0; sub(/.*SKIPPED: /, "", why) }
    skipped && /<\/testcase>/ {
      line = name ": " (why == "" ? "skipped" : why)
      gsub(/&apos;/, "\047", line); gsub(/&quot;/, "\"", line); gsub(/&lt;/, "<", line)
      gsub(/&gt;/, ">", line); gsub(/&amp;/, "\\&", line)
      print line; skipped = 0
    }' "$1"
}
junit_attribute() {  # NAME FILE: an attribute of the first testsuite element
  sed -n "s/^[[:space:]]*$1=\"\([0-9]*\)\".*/\1/p" "$2" | head -n 1
}

# run_check WHAT COMMAND...: one check that is a program: 0 passed, 77 skipped.
run_check() {
  local what="$1" status=0 log="$results/check.log"
  shift
  echo "--- $what"
  # In a list with || the check's failure does not end the stage before it is counted.
  { "$@" 2>&1 | tee "$log"; status=${PIPESTATUS[0]}; } || true
  case $status in
    0) count 1 0 0 ;;
    77)
      count 0 0 1
      echo "$what: $(sed -n 's/^SKIPPED: //p' "$log" | head -n 1)" >>"$results/$stage.skips"
      return 0
      ;;
    *)
      count 0 1 0
      echo "FAIL: $what (status $status)"
      echo "$what: $({ grep -m1 -E 'FAIL|[Ee]rror|differ' "$log" || tail -n 1 "$log"; } | cut -c1-200)" \
        >>"$results/$stage.failures"
      ;;
  esac
  return $status
}

# The usual build, which the web and package stages compare against.
native_build() {
  build native -DCMAKE_BUILD_TYPE=RelWithDebInfo
}

# --- The stages: stage_NAME, each run with set -e in a subshell of its own ---------------
# A new stage is a function here and its name in all_stages; it counts its checks with
# run_ctest, run_check or count.

stage_lint() {
  # The checks read the sources and a configured tree's compile commands; nothing is built.
  configure native -DCMAKE_BUILD_TYPE=RelWithDebInfo
  # eslint, as tests/web's lock file pins it (the browser tests' packages come with it).
  if command -v npm >/dev/null; then
    npm ci --prefix "$root/tests/web" --no-audit --no-fund --loglevel=error
  fi
  run_ctest native -L lint
}

stage_native() {
  native_build
  run_ctest native -LE lint
}

stage_release() {
  build release -DCMAKE_BUILD_TYPE=Release -DTARVONE_WINDOW_TESTS=OFF
  run_ctest release -L headless
}

stage_clang() {
  build clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTARVONE_WINDOW_TESTS=OFF
  run_ctest clang -L headless
}

stage_sanitize() {
  build sanitize -DCMAKE_BUILD_TYPE=Debug -DTARVONE_SANITIZE=ON -DTARVONE_WINDOW_TESTS=OFF
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:handle_sigfpe=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_ctest sanitize -L headless
}

stage_web() {
  native_build
  bash "$root/scripts/web.sh" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
  if ! node -e 'process.exit(Number(process.versions.node.split(".")[0]) >= 20 ? 0 : 1)'; then
    echo "test.sh: the browser tests need Node.js 20 or newer, found $(node --version)" >&2
    return 1
  fi
  npm ci --prefix "$root/tests/web" --no-audit --no-fund --loglevel=error
  local pictures tap status=0
  run_check "the desktop's digits: native and WebAssembly builds on the same key sessions" \
    differential_check || status=1
  pictures="$(build_tree web-test-pictures)"
  tap="$results/web.tap"
  mkdir -p "$pictures"
  # The TAP report on the terminal and in a file, whose closing totals are counted. No test
  # may hang the stage: each is ended after 10 minutes (the longest takes under one).
  TARVONE_NATIVE="$(build_tree native)/tarvone" TARVONE_WEB_DIR="$(build_tree web)" \
  TARVONE_WEB_OUT="$pictures" \
    node --test --test-timeout=600000 --test-reporter=tap "$root"/tests/web/*_test.mjs | tee "$tap"
  [[ ${PIPESTATUS[0]} -eq 0 ]] || status=1
  tap_failures "$tap" >>"$results/$stage.failures"
  local passed failed skipped
  passed="$(tap_total pass "$tap")"
  failed=$(($(tap_total fail "$tap") + $(tap_total cancelled "$tap")))
  skipped=$(($(tap_total skipped "$tap") + $(tap_total todo "$tap")))
  count "$passed" "$failed" "$skipped"
  return $status
}
# The core and the headless host built for Node.js in the web tree against the native
# build's, on random key sessions of a fixed seed (seed and count printed; a difference
# prints the session's keys); ended after an hour (it takes minutes) rather than waited on.
differential_check() {
  export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"  # for emscripten's tools
  cmake --build "$(build_tree web-tree)" -j"$jobs" --target session_runner >/dev/null &&
    JOBS="$jobs" timeout 3600 bash "$root/tests/differential/compare_builds.sh" \
      "$(build_tree native)/tests/differential/session_runner" \
      "$(build_tree web-tree)/tests/differential/session_runner.js" 20000 20261224
}
tap_total() {  # WHAT FILE: the "# WHAT N" total of a TAP report
  local n
  n="$(sed -n "s/^# $1 \([0-9]*\)$/\1/p" "$2" 2>/dev/null | tail -n 1)"
  echo "${n:-0}"
}

stage_package() {
  native_build
  local native deb status=0
  native="$(build_tree native)"
  deb="$(dist_dir)/tarvone_$(project_version "$root")_$(dpkg --print-architecture).deb"
  run_check "Debian package, unpacked into a scratch root" \
    bash "$root/tests/install/deb_package.sh" "$native" || status=1
  run_check "Debian package, installed with apt-get and purged" \
    bash "$root/tests/install/deb_apt.sh" "$native" "$deb" || status=1
  return $status
}

stage_fuzz() {
  build fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTARVONE_FUZZ=ON \
    -DTARVONE_BENCHMARKS=OFF
  run_ctest fuzz -L fuzz
}

# --- The run ----------------------------------------------------------------------------

bash "$root/scripts/setup.sh" --tests || exit 1
echo "Build trees: $TARVONE_BUILD_ROOT"
failed_stages=()
start_all=$SECONDS
for stage in "${stages[@]}"; do
  echo "=== stage $stage"
  start=$SECONDS
  (set -e; "stage_$stage")
  status=$?
  echo $((SECONDS - start)) >"$results/$stage.seconds"
  echo "$status" >"$results/$stage.status"
  [[ $status -eq 0 ]] || failed_stages+=("$stage")
done

echo
echo "=== summary (build trees in $TARVONE_BUILD_ROOT)"
printf '%-9s %8s %7s %7s %8s\n' stage time passed failed skipped
for stage in "${stages[@]}"; do
  read -r passed failed skipped < <(awk '{ p += $1; f += $2; s += $3 } END { print p + 0, f + 0, s + 0 }' \
    "$results/$stage.counts" 2>/dev/null || echo "0 0 0")
  note=""
  if [[ "$(cat "$results/$stage.status")" -ne 0 ]]; then
    note="  FAILED"
    # A stage that stopped before its checks ran (a build that failed) counts as one failure.
    [[ $failed -eq 0 ]] && failed=1 && note="  FAILED before its checks"
  fi
  printf '%-9s %6d s %7d %7d %8d%s\n' "$stage" "$(cat "$results/$stage.seconds")" "$passed" \
    "$failed" "$skipped" "$note"
done
printf '%-9s %6d s\n' total $((SECONDS - start_all))
for stage in "${stages[@]}"; do
  if [[ -s "$results/$stage.skips" ]]; then
    echo "skipped in $stage:"
    sed 's/^/  /' "$results/$stage.skips"
  fi
done
# Every failed test by name with its first message line, so nobody has to find it in the
# log above.
for stage in "${stages[@]}"; do
  if [[ -s "$results/$stage.failures" ]]; then
    echo "failed in $stage:"
    sed 's/^/  /' "$results/$stage.failures"
  fi
done
if [[ ${#failed_stages[@]} -ne 0 ]]; then
  echo "failed: ${failed_stages[*]}"
  exit 1
fi
