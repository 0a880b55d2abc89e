#!/usr/bin/env bash
# Two builds of tarvone against each other, byte for byte: the same command lines of every
# subcommand (options, refusals, inches, text/JSON/CSV, drawings and templates) and the
# same headless key sessions on both; standard output, standard error, exit status and
# every file written must be equal. For a change that must not change what the program
# does (a build before it against one after it).
#   scripts/compare_binaries.sh OLD_BUILD_DIR NEW_BUILD_DIR
# Each build directory holds the tarvone program (and tarvone-cairo.so for the PDFs).
# Prints how many command lines and sessions were compared and each one that differs;
# exit status 0 all equal, 1 a difference, 2 a usage error.
set -euo pipefail
if [[ $# -ne 2 ]]; then
  echo "usage: $0 OLD_BUILD_DIR NEW_BUILD_DIR" >&2
  exit 2
fi
old="$(cd "$1" && pwd)/tarvone"
new="$(cd "$2" && pwd)/tarvone"
for program in "$old" "$new"; do
  [[ -x "$program" ]] || { echo "compare_binaries: no program $program" >&2; exit 2; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SOURCE_DATE_EPOCH=1700000000 TZ=UTC LC_ALL=C

# One command line a line, its words separated by single blanks.
command_lines() {
  local f d s fmt u
  local frequencies="0.1 0.099 1.296 2.304 3.4 10.368 24.048 47.088 50 50.01 1296MHz 10.368GHz"
  local diameters="0.1 0.3 0.6 1.2 3 10 100 100.5 24in 60cm 900mm"
  local shapes="--fd=0.251 --fd=0.25 --fd=0.3 --fd=0.45 --fd=0.65 --fd=1.0 --fd=1.01 \
--focal=0.5 --focal=0.03 --depth=0.1 --depth=0.02"
  for f in $frequencies; do
    for d in $diameters; do
      for s in $shapes; do
        for fmt in text json csv; do
          echo "dish --frequency $f --diameter $d ${s/=/ } --format $fmt"
        done
        echo "dish --frequency $f --diameter $d ${s/=/ } --units in"
      done
    done
  done
  for f in 1.296 10.368; do
    for d in 0.6 1.2 3; do
      for extra in "--step 20" "--step 0" "--step 5000" "--hub 0.1" "--hub 0.0005" "--hub $d" \
        "--ribs 8" "--ribs 2" "--ribs 1001" "--hub 0.2 --ribs 12" "--surface-rms 0.5" \
        "--surface-rms -1" "--surface-rms 100" "--horn-fd 0.6" "--horn-fd 0.5" "--horn-scaled" \
        "--feed cos:2" "--feed w2imu" "--feed bw10:60" "--feed can:0.16" "--feed can:0.01" \
        "--feed cos:2 --blockage 0.1" "--feed bogus" "--blockage 0.1"; do
        for fmt in text json csv; do
          echo "dish --frequency $f --diameter $d --fd 0.4 $extra --format $fmt"
        done
        echo "dish --frequency $f --diameter $d --fd 0.4 $extra --units in"
      done
    done
  done
  for b in 23cm 13cm 3cm qo100-down 2m; do
    echo "dish --band $b --diameter 1.2 --fd 0.45"
    echo "horn --band $b --scaled"
    echo "mesh --band $b --wire 1 --spacing 10"
    echo "offset --band $b --width 0.6 --height 0.66 --depth 0.05"
  done
  for f in 0.05 0.1 1.296 2.32 5.76 10.368 24.048 50 51 1296MHz; do
    for method in "--scaled" "--fd 0.52" "--fd 0.55" "--fd 0.6" "--fd 0.77" "--fd 0.51" "--fd 0.78" ""; do
      for fmt in text json csv; do echo "horn --frequency $f $method --format $fmt"; done
      echo "horn --frequency $f $method --units in"
      echo "horn --frequency $f $method --seam 3 --sheet 0.5"
    done
    for wire in 0.1 0.5 1 1.54 3 10; do
      for spacing in 1 5 10 23.1 40 100; do
        for fmt in text json csv; do echo "mesh --frequency $f --wire $wire --spacing $spacing --format $fmt"; done
      done
    done
    echo "mesh --frequency $f --wire 1 --spacing 10 --units in"
    for w in 0.3 0.6 0.9 12; do
      for h in 0.3 0.66 1.0 1.9; do
        for dp in 0.002 0.05 0.1 0.3; do
          for fmt in text json; do echo "offset --frequency $f --width $w --height $h --depth $dp --format $fmt"; done
        done
      done
    done
    echo "offset --frequency $f --width 0.6 --height 0.66 --depth 0.05 --format csv --units in"
  done
  for model in cos:1 cos:2 cos:8 bw10:60 bw10:120 w2imu can:0.16 can:0.01 can:2 bogus cos:-1; do
    for fd in "--fd 0.4" "--fd 0.25" "--fd-range 0.3:0.6:0.1" "--fd 2" ""; do
      for fmt in text json csv; do echo "feed --feed $model $fd --frequency 10.368 --format $fmt"; done
    done
    echo "feed --feed $model --fd 0.4 --diameter 1 --blockage 0.1"
    echo "feed --feed $model --fd 0.4"
  done
  for fmt in text json csv; do echo "bands --format $fmt"; done
  for cmd in dish offset horn mesh feed bands; do
    echo "$cmd --help"
    echo "$cmd"
    echo "$cmd --bogus"
    echo "$cmd --format yaml"
  done
  echo "--help"
  echo "--version"
  echo "dish --frequency 10.368 --diameter 1.2 --fd 0.45 --focal 0.5"
  echo "dish --frequency nan --diameter 1.2 --fd 0.45"
  echo "dish --frequency 10.368 --diameter inf --fd 0.45"
  echo "dish --frequency 10.368 --diameter 1.2 --fd 0.45 --output -"
  echo "dish --frequency 10.368 --diameter 1.2 --fd 0.45 --output out.txt"
  echo "dish --frequency 10.368 --diameter 1.2 --fd 0.45 --format json --output out.json"
  for d in 0.6 1.2 3; do
    echo "dish --frequency 10.368 --diameter $d --fd 0.45 --view v.svg"
    echo "dish --frequency 10.368 --diameter $d --fd 0.45 --view v.png"
    echo "dish --frequency 10.368 --diameter $d --fd 0.45 --template t.svg"
    echo "dish --frequency 10.368 --diameter $d --fd 0.45 --template t.pdf --paper letter"
    echo "dish --frequency 10.368 --diameter $d --fd 0.45 --hub 0.1 --template t.pdf --units in"
    echo "offset --frequency 10.368 --width $d --height $(awk -v d=$d 'BEGIN{print d*1.1}') --depth 0.05 --view o.svg"
  done
  echo "horn --frequency 10.368 --scaled --template h.pdf"
  echo "horn --frequency 2.32 --fd 0.6 --template h.svg --seam 4"
  echo "feed --feed cos:2 --plot p.svg"
  echo "feed --feed w2imu --plot p.png --fd-range 0.3:0.8:0.05"
}

# Key sessions over the three calculators, each ending in a saved results file, the screen
# text and the picture.
sessions() {
  local f d fd
  for f in 1.296 10.368 24.048 0.05 99; do
    for d in 0.3 1.2 10; do
      for fd in 0.3 0.45 1.0; do
        echo "1<Enter>$f<Enter>$d<Enter><Enter>$fd<Enter><F3><Wait:5>"
      done
      echo "1<Down>$d<Enter><Up>$f<Enter><Down><Down><Down><Down>0.1<Enter><F3><Wait:5>"
    done
    echo "2<Enter>$f<Enter><F3><Wait:5>"
    echo "2<Down>0.6<Enter>$f<Enter><F3><Wait:5>"
    echo "3<Enter>$f<Enter>1<Enter>10<Enter><Wait:5>"
    echo "3<Down><Down>3<Enter><Up>0.5<Enter><Wait:5>"
  done
  echo "1<F1><Wait:5><Esc><Esc>2<F1><Esc><Esc>3<Esc><Alt-X>"
}

run_case() {  # PROGRAM DIR ARGS...: the program's answers and files in DIR
  local program="$1" dir="$2"
  shift 2
  mkdir -p "$dir"
  (cd "$dir" && set +e && "$program" "$@" >../stdout 2>../stderr </dev/null; echo $? >../status)
}

compared=0
differing=0
compare_one() {  # KIND N ARGS...
  local kind="$1" n="$2"
  shift 2
  rm -rf "$work/a" "$work/b"
  mkdir -p "$work/a" "$work/b"
  run_case "$old" "$work/a/files" "$@"
  run_case "$new" "$work/b/files" "$@"
  # The program's name in a message is the one it was started by; both are called tarvone.
  if ! diff -r "$work/a" "$work/b" >/dev/null; then
    differing=$((differing + 1))
    echo "DIFFERS ($kind $n): tarvone $*"
    diff -r "$work/a" "$work/b" | head -20
  fi
  compared=$((compared + 1))
}

n=0
while read -r line; do
  n=$((n + 1))
  read -ra words <<<"$line"
  compare_one "command line" "$n" "${words[@]}"
done < <(command_lines)
lines=$compared
n=0
while read -r keys; do
  n=$((n + 1))
  compare_one session "$n" --headless --keys "$keys" --screen-text screen.txt --screenshot screen.png
done < <(sessions)
echo "compare_binaries: $lines command lines and $((compared - lines)) sessions compared," \
  "$differing differ"
(( differing == 0 ))
