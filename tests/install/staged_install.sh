#!/usr/bin/env bash
# A staged install (DESTDIR) holds every file it should and nothing else, and the checks
# that distributions run pass on what it installed: desktop-file-validate, appstreamcli
# and the manual page under groff's warnings. The manual page names every option that
# --help lists, and the help text is the program's four pages.
#   staged_install.sh BUILD_DIR
set -u
build="$1"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$root/tests/install/expected_files.bash"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
stage="$work/stage"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install"; exit 1
fi
diff <(expected_installed_files "$root") <(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) \
  >"$work/files.diff" || fail "installed files differ from the list (< missing, > not expected):
$(cat "$work/files.diff")"

usr="$stage/usr"
id=io.github.tarvone.Tarvone
version="$(project_version "$root")"
[[ "$("$usr/bin/tarvone" --version)" == "tarvone $version" ]] ||
  fail "installed --version says '$("$usr/bin/tarvone" --version)', want 'tarvone $version'"

for size in 48 128 256; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [[ -f "$icon" && "$(png_size "$icon")" == "${size}x${size}" ]] ||
    fail "icon $icon is not ${size}x${size}"
done

desktop="$usr/share/applications/$id.desktop"
if out="$(desktop-file-validate "$desktop" 2>&1)" && ! grep -qE "error|warning" <<<"$out"; then :; else
  fail "desktop-file-validate: $out"
fi
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
grep -qx "Terminal=false" "$desktop" || fail "the desktop entry lacks Terminal=false"
grep -qE "^Categories=(.*;)?HamRadio;" "$desktop" || fail "the desktop entry is not under HamRadio"

metainfo="$usr/share/metainfo/$id.metainfo.xml"
out="$(appstreamcli validate --no-net "$metainfo" 2>&1)" || fail "appstreamcli validate: $out"
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "metainfo does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"

page="$usr/share/man/man1/tarvone.1"
warnings="$(MANWIDTH=80 man --warnings=w -l "$page" 2>&1 >"$work/man.txt")"
[[ -z "$warnings" ]] || fail "man -l with groff warnings on: $warnings"
[[ -s "$work/man.txt" ]] || fail "the manual page renders empty"
# Every option of the help summary is described on the page.
for option in $("$usr/bin/tarvone" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
  grep -qF -- "$option" "$work/man.txt" || fail "the manual page does not mention $option"
done
grep -qF "tarvone $version" "$work/man.txt" || fail "the manual page is not for version $version"

# The parts loaded only when used are found from where the program is installed, not from
# the build tree: a PDF template through the PDF writer, and the window program, which
# with no display ends through the exit screen and names what works without one.
( cd "$work" && "$usr/bin/tarvone" dish --frequency 10.368 --diameter 0.6 --fd 0.45 \
    --template staged.pdf >/dev/null 2>"$work/pdf.err" ) || fail "the installed program's PDF template: $(cat "$work/pdf.err")"
[[ "$(head -c 5 "$work/staged.pdf" 2>/dev/null)" == "%PDF-" ]] || fail "the installed program wrote no PDF"
out="$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 timeout 10 "$usr/bin/tarvone" </dev/null 2>"$work/window.err")"
status=$?
[[ $status -eq 0 ]] || fail "the installed program without a display: exit status $status, want 0"
grep -qF "Needs a VGA colour monitor." <<<"$out" || fail "the installed window program did not reach the exit screen: $out $(cat "$work/window.err")"
grep -qF -- "--headless" "$work/window.err" || fail "without a display stderr names no --headless: $(cat "$work/window.err")"

help="$usr/share/doc/tarvone/help.txt"
iconv -f UTF-8 -t UTF-8 "$help" >/dev/null 2>&1 || fail "help.txt is not UTF-8"
for heading in "TARVONE V 2" "Brief description" "Entering new data" "Dish design" \
  "Horn design" "Dish surface information" "Distribution" "73, and good dishes!"; do
  grep -qF "$heading" "$help" || fail "help.txt lacks \"$heading\""
done
grep -q "other key to exit" "$help" && fail "help.txt holds the page line"
grep -q " $" "$help" && fail "help.txt has blanks at line ends"

if [[ $failures -ne 0 ]]; then exit 1; fi
echo "staged install: all passed"
