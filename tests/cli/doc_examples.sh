#!/usr/bin/env bash
# Every example command of README.md and the manual page, run as written in an empty
# folder, does what the text around it says. A new example that is not in the table below
# fails the check: it is to be run here too.
set -u
tarvone="$(realpath "$1")"
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
export SOURCE_DATE_EPOCH=1767225600

# The examples as the documents write them (the manual's \- and \e unescaped, its
# continued lines joined), one a line.
examples() {
  # In README an example may run on to the next line inside its backquotes.
  tr '\n' ' ' <"$source_dir/README.md" | sed -e 's/  */ /g' |
    grep -o '`\(build/\)\?tarvone [^`]*`' | tr -d '`' |
    grep -v -e 'SUBCOMMAND' -e '^tarvone [a-z]*$'  # a subcommand named in the text
  awk '/^\.EX/ { inside = 1; next } /^\.EE/ { inside = 0 } inside' \
    "$source_dir/data/tarvone.1.in" | sed -e 's/\\-/-/g' | sed -e ':a' -e '/\\e$/{N;s/ *\\e\n */ /;ba}' |
    grep -v '^tarvone: '  # a message, checked below
}

# Each example with what its text says it does: a check run in the folder afterwards,
# with the output in $out and the messages in $err.
has() { grep -qF -- "$1" "$2"; }
has_all() {  # has_all FILE WORDS...
  local file="$1" words
  shift
  for words in "$@"; do has "$words" "$file" || return 1; done
}
# example | check
table=(
  'build/tarvone --headless --keys "<Enter>" --screenshot docs/dish.png|cmp -s docs/dish.png "$source_dir/docs/dish.png"'
  'tarvone --headless --keys "<Enter><Home>12.000<Enter>" --screen-text dish.txt|has "Antenna frequency 12.00 Ghz" dish.txt && ! has tone "$err"'
  'tarvone offset --band qo100-down --width 460mm --height 500mm --depth 43mm|has "Focal distance  282.95 mm" "$out" && has "Feed aim from axis   40.90 deg" "$out" && has "Angle the feed fills   77.31 deg" "$out" && has "Equivalent F/D   0.713" "$out"'
  'tarvone offset --band qo100-down --width 460mm --height 500mm --depth 43mm --view offset.svg|has "Focal distance  282.95 mm" "$out" && has_all offset.svg ">f 283.0 mm<" ">aim 40.9" ">fills 77.3"'
  'tarvone dish --band 23cm --diameter 1.2 --fd 0.45 --hub 0.1 --ribs 8 --template rib.pdf|pdfinfo rib.pdf | grep -q "^Page size: .* pts (A4)"'
  'tarvone dish --frequency 10.368 --diameter 1 --fd 0.4 --surface-rms 0.5 --feed cos:2 --blockage 0.1|has_all "$out" "Spillover   0.916" "illumination)   0.903" "Blockage   0.967" "(Ruze)   0.954" "efficiency   0.763" "this feed   39.54 dB" "efficiency   38.12 dB" "this feed   0.385" "F/D    2.11" "beamwidth   140.8 deg"'
  'tarvone noise --frequency 1296MHz --diameter 3 --spillover 0.916 --sky 6 --line-loss 0.1 --lna-temp 35 --flux 100 --beam-correction empirical --eme-power 100 --bandwidth 50|has "Gain                        29.60 dBi" "$out" && has "T_A     17.93 K" "$out" && has "T_sys    60.50 K" "$out" && has "11.79 dB/K" "$out" && has "Y                 13.84 dB" "$out" && has "745.4 Jy" "$out" && has "0.074 dB" "$out" && has "271.18 dB" "$out" && has "Echo S/N                    1.82 dB" "$out"'
  'tarvone noise --frequency 1296MHz --diameter 3 --spillover 0.916 --sky 6 --line-loss 0.1 --lna-temp 35 --flux 100 --beam-correction empirical|has "11.79 dB/K" "$out" && has "Y                 13.84 dB" "$out"'
  'tarvone noise --frequency 2304MHz --diameter 2.3 --lna-nf 0.5 --flux 61 --measured-y 6.28 --beam-correction empirical|has "G/T it implies              10.40 dB/K" "$out"'
  'tarvone feed --models|has_all "$out" "cos:N                power pattern cos^N" "w2imu                the published horn" "can:DIAMETER         open round waveguide, TE11" "helix:TURNS[:PITCH]  axial-mode helix (Kraus)" "patch:SUBSTRATE      rectangular patch"'
  'tarvone feed --feed can:24mm --frequency 9.993 --plot can.png|has "0.800 wavelengths across" "$out" && has "Best F/D for this feed 0.359, spillover x taper there 0.690" "$out" && has "above the TM01 cut-off" "$out" && cmp -s -n 4 <(printf "\x89PNG") can.png'
  'tarvone feed --feed w2imu --frequency 10.368 --diameter 1.2|has "Shadow 0.038 m (the horn'"'"'s diameter)" "$out" && has "Best F/D for this feed 0.514, spillover x taper there 0.819" "$out"'
  'tarvone dish --band 3cm --diameter 1.2 --fd 0.52 --horn-fd 0.52 --feed w2imu|has "V F Focal distance  0.624 m                    Angle  36.5 deg" "$out" && has "Designed for dish F/D 0.52" "$out" && has "Vertex to rim   622.4 mm" "$out" && has "Total efficiency   0.816" "$out" && has "Gain with this feed   41.42 dB" "$out"'
  'tarvone dish --band 3cm --diameter 1.2 --fd 0.52 --horn-fd 0.52 --feed w2imu --view dish.svg|has "Total efficiency   0.816" "$out" && has_all dish.svg ">F 624.0 mm<" ">d 144.2 mm<" ">51.4°<" ">W2IMU horn<"'
  'tarvone dish --band 3cm --diameter 1.2 --fd 0.52 --hub 0.1 --ribs 8 --template rib.pdf|has "Rib tips apart at rim   471.2 mm" "$out" && pdfinfo rib.pdf | grep -q "^Page size: .* pts (A4)"'
  'tarvone horn --band 3cm --fd 0.52 --template horn.pdf|has "Designed for dish F/D 0.52" "$out" && pdfinfo horn.pdf | grep -q "^Page size: .* pts (A4)"'
  'tarvone noise --band 3cm --diameter 1.2 --fd 0.52 --feed w2imu --lna-nf 0.8 --flux 70|has "System temperature T_sys    75.93 K" "$out" && has "G/T                         22.62 dB/K" "$out" && has "Sun noise Y                 6.01 dB" "$out"'
  'tarvone 7 --scale 2|true'
  'tarvone --headless --keys "<Enter><Down>1.2<Enter>" --screenshot dish.png --screen-text dish.txt|has "Antenna diameter 1.200 m" dish.txt && [[ -s dish.png ]] && ! has tone "$err"'
  'tarvone --headless --keys "<Enter><Home>10.368<F3><Esc><Alt-X>"|[[ -s PDA10_36.1 ]] && ! has tone "$err"'
  'tarvone --headless --keys "<F1>3" --screenshot help3.png|[[ -s help3.png ]] && "$tarvone" --headless --keys "<F1>3" --screen-text /dev/stdout 2>/dev/null | grep -q "^ Page 3 "'
  'tarvone dish --band 3cm --diameter 1.2 --fd 0.45 --format csv --output curve.csv|[[ "$(head -c 5 curve.csv)" == "vx_mm" && "$(tail -n 1 curve.csv | cut -d, -f1)" == "600" ]]'
  'tarvone measure --points dish.csv --frequency 10.368|has "Focal distance f          1200.00 mm" "$out" && has "F/D                       0.4000" "$out" && has "731.25 mm beyond it" "$out"'
  'tarvone horn --band 23cm --scaled --template horn.svg --sheet 1|has "at the mean diameter" horn.svg'
  'tarvone can --band 23cm --template can.pdf|has "Guide wavelength  423.02 mm" "$out" && pdfinfo can.pdf | grep -q "^Page size: .* pts (A4)"'
  'tarvone helix --band 13cm --turns 5 --template helix.pdf|has "Half-power beamwidth   48.40 deg" "$out" && pdfinfo helix.pdf | grep -q "^Pages:"'
  'tarvone patch --band 23cm --substrate fr4:1.6|has "Width W   70.39 mm" "$out" && has "Length L   54.90 mm" "$out"'
  'tarvone horn --band 23cm --scaled --sheet 1 --template horn.svg|has "at the mean diameter" horn.svg'
)

# The manual's examples each a paragraph of their own: no text runs on from one's end.
run_on="$(awk '/^\.SH EXAMPLES/ { inside = 1 } /^\.SH "SEE ALSO"/ { inside = 0 }
               inside && previous == ".RE" && $0 !~ /^\.(PP|SH|RS)/ { print }
               { previous = $0 }' "$source_dir/data/tarvone.1.in")"
[[ -z "$run_on" ]] || fail "the manual's EXAMPLES run on after an example: $run_on"

known=()
for row in "${table[@]}"; do known+=("${row%%|*}"); done
while IFS= read -r example; do
  found=0
  for k in "${known[@]}"; do [[ "$k" == "$example" ]] && found=1; done
  [[ $found -eq 1 ]] || fail "example not run by this test: $example"
done < <(examples)

for row in "${table[@]}"; do
  example="${row%%|*}"
  check="${row#*|}"
  rm -rf "$dir/run" && mkdir -p "$dir/run/docs" && cd "$dir/run" || exit 1
  out="$dir/out"
  err="$dir/err"
  # The program the example names is this build; the window's example runs with SDL's
  # drivers that need no display, and is stopped after it has started.
  command="${example#build/}"
  command="\"\$tarvone\"${command#tarvone}"
  if [[ "$example" == "tarvone 7 --scale 2" ]]; then
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 2 "$tarvone" 7 --scale 2 >"$out" 2>"$err"
    status=$?
    if grep -q "this build has no window" "$err"; then
      echo "SKIPPED: $example (a build without the window)"
    elif [[ $status -ne 124 ]]; then
      fail "$example: ended with $status before it was stopped: $(cat "$err")"
    fi
    continue
  fi
  # The stations the documents list for the measured dish.
  if [[ "$example" == *"--points dish.csv"* ]]; then
    printf '%s\n' radius_mm,depth_mm 0,468.75 500,416.667 1000,260.417 1500,0 >dish.csv
  fi
  eval "$command" >"$out" 2>"$err"
  status=$?
  [[ $status -eq 0 ]] || { fail "$example: status $status: $(head -c 300 "$err")"; continue; }
  eval "$check" || fail "$example: does not do what its text says ($check)"
done

# The refusal both documents quote.
cd "$dir" || exit 1
"$tarvone" dish --frequency 1.296 --diameter 0.3 --fd 0.5 >/dev/null 2>"$dir/err"
status=$?
[[ $status -eq 2 ]] || fail "the documented refusal: status $status, want 2"
[[ "$(cat "$dir/err")" == "tarvone: --diameter 0.3 m is below the smallest diameter 0.925 m at 1.296 GHz (4 wavelengths)" ]] ||
  fail "the documented refusal reads: $(cat "$dir/err")"

if [[ $failures -ne 0 ]]; then exit 1; fi
echo "documented examples: all passed"
