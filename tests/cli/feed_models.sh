#!/usr/bin/env bash
# The one table of feed models, as `tarvone feed --models` lists it, is the one that
# --feed takes, `feed --help` names and the manual page and README describe: a model added
# to the table and left out of any of them fails here.
set -u
tarvone="$(realpath "$1")"
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$(dirname "${BASH_SOURCE[0]}")/checks.bash"
manual="$source_dir/data/tarvone.1.in"

csv="$("$tarvone" feed --models --format csv)" || fail "feed --models --format csv: status $?"
[[ "$(head -n 1 <<<"$csv")" == $'model,syntax,help,value,needs_frequency\r' ]] ||
  fail "feed --models --format csv: header $(head -n 1 <<<"$csv")"
json="$("$tarvone" feed --models --format json)" || fail "feed --models --format json: status $?"
text="$("$tarvone" feed --models)" || fail "feed --models: status $?"
help="$("$tarvone" feed --help | tr '\n' ' ')"
# The manual's Feeds section: from its heading to the next.
feeds="$(awk '/^\.SS Feeds/ { inside = 1; next } /^\.S[SH]/ { inside = 0 } inside' "$manual")"

count=0
while IFS=, read -r model syntax _ value needs; do
  needs="${needs%$'\r'}"
  count=$((count + 1))
  grep -qF "\"syntax\": \"$syntax\"" <<<"$json" || fail "$model: $syntax not in the JSON list"
  # The syntax as a pattern: helix:TURNS[:PITCH]'s brackets are its own.
  pattern="${syntax//[/\\[}"
  pattern="${pattern//]/\\]}"
  grep -q "^$pattern " <<<"$text" || fail "$model: $syntax not in the text list"
  [[ "$help" == *"$syntax ("* ]] || fail "$model: feed --help does not name $syntax"
  # .B w2imu, or .BI can: DIAMETER for a model with a value.
  if [[ "$value" == none ]]; then
    grep -qx "\.B $model" <<<"$feeds" || fail "$model: not in the manual's Feeds section"
  else
    grep -qx "\.BI $model: ${pattern#*:}" <<<"$feeds" ||
      fail "$model: .BI $model: ${syntax#*:} not in the manual's Feeds section"
  fi
  grep -qF "\`$syntax\`" "$source_dir/README.md" || fail "$model: README does not name \`$syntax\`"
  # --feed takes what the list says: a frequency where the model needs one.
  case "$value" in
    none) words=("$model") ;;
    number) words=("$model:60") ;;  # N, degrees or mm: each takes 60
    text) words=("$model:air") ;;  # the patch's substrate
    file) words=() ;;
  esac
  # A helix of 60 turns is refused: 5 turns is one within its range.
  [[ "$model" == helix ]] && words=("helix:5")
  if [[ ${#words[@]} -gt 0 ]]; then
    "$tarvone" feed --feed "${words[0]}" --fd 0.4 >/dev/null 2>"$dir/err"
    status=$?
    if [[ "$needs" == true ]]; then
      [[ $status -ne 0 ]] && grep -q "needs the frequency" "$dir/err" ||
        fail "$model without a frequency: status $status, $(cat "$dir/err")"
      "$tarvone" feed --feed "${words[0]}" --fd 0.4 --frequency 10 >/dev/null 2>&1 ||
        fail "$model with a frequency: status $?"
    else
      [[ $status -eq 0 ]] || fail "${words[0]}: status $status, $(cat "$dir/err")"
    fi
  fi
done < <(tail -n +2 <<<"$csv")
[[ $count -ge 5 ]] || fail "feed --models lists $count models"

# --models lists; it takes nothing of a budget.
"$tarvone" feed --models --fd 0.4 >/dev/null 2>"$dir/err"
status=$?
[[ $status -eq 2 ]] || fail "feed --models --fd 0.4: status $status, want 2"
grep -q -- "--fd is not for it" "$dir/err" || fail "feed --models --fd 0.4: $(cat "$dir/err")"

finish "feed models"
