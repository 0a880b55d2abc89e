#!/usr/bin/env bash
# The Debian package, checked without touching this machine's packages:
# scripts/package.sh builds it under its versioned name; lintian finds no error;
# dpkg-shlibdeps gave it its libraries; it holds the files of a staged install in
# Debian's form; unpacked with dpkg-deb into a scratch root, the program there runs,
# reports the project version, its manual page is found under that root, and it draws
# the same picture as the build. (deb_apt.sh installs it with apt-get, where asked.)
#   deb_package.sh BUILD_DIR   (the build whose headless picture is the reference)
set -u
build="$(cd "$1" && pwd)"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$root/tests/install/expected_files.bash"
source "$root/scripts/build_trees.bash"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

version="$(project_version "$root")"
want="$(dist_dir)/tarvone_${version}_$(dpkg --print-architecture).deb"
rm -f "$want"
if ! deb="$(bash "$root/scripts/package.sh" 2>"$work/package.log" | tail -n 1)" || [[ "$deb" != "$want" || ! -f "$want" ]]; then
  cat "$work/package.log"
  echo "FAIL: scripts/package.sh gave '$deb', want $want"
  exit 1
fi

# Status 1: errors found; 2: lintian itself failed. Warnings are shown.
lintian --fail-on error "$deb" >"$work/lintian" 2>&1 || fail "lintian: $(cat "$work/lintian")"
grep -E '^W: ' "$work/lintian"

# The description tells a builder what is in it: every subcommand the program lists, the
# templates and the feed's budget.
description="$(dpkg-deb -f "$deb" Description)"
subcommands="$("$build/tarvone" --help | sed -n 's/^ *tarvone \([a-z|]*\) .*/\1/p' | tr '|' ' ')"
[[ -n "$subcommands" ]] || fail "tarvone --help lists no subcommands"
for word in $subcommands templates "feed's budget"; do
  grep -qF -- "$word" <<<"$description" || fail "the package's description does not name $word"
done
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libc6 libsdl2-2.0-0 libpng16-16; do
  grep -qE "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done

# Debian's form of the staged install: the manual page compressed, the licence as the
# copyright file, and a changelog.
expected_installed_files "$root" |
  sed -e 's|^\(usr/share/man/man1/tarvone\.1\)$|\1.gz|' \
      -e 's|^usr/share/doc/tarvone/LICENSE$|usr/share/doc/tarvone/copyright|' >"$work/expected"
echo usr/share/doc/tarvone/changelog.gz >>"$work/expected"
dpkg-deb -c "$deb" | awk '{print $NF}' | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort >"$work/packed"
diff <(LC_ALL=C sort "$work/expected") "$work/packed" >"$work/files.diff" ||
  fail "packed files differ from the staged install (< missing, > not expected):
$(cat "$work/files.diff")"

# The package's files under a scratch root, as dpkg would lay them out.
unpacked="$work/root"
dpkg-deb -x "$deb" "$unpacked" || fail "dpkg-deb -x $deb"
program="$unpacked/usr/bin/tarvone"
[[ "$("$program" --version)" == "tarvone $version" ]] ||
  fail "the packed tarvone --version says '$("$program" --version)', want 'tarvone $version'"
page="$(MANPATH="$unpacked/usr/share/man" man -w tarvone 2>&1)"
[[ "$page" == "$unpacked/usr/share/man/man1/tarvone.1.gz" ]] || fail "man -w tarvone under the scratch root: $page"
same_picture_as_build "$program" "$build" "$work/pictures" || failures=$((failures + 1))

if [[ $failures -ne 0 ]]; then exit 1; fi
echo "Debian package: all passed"
