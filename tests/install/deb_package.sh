#!/usr/bin/env bash
# The Debian package: scripts/package.sh builds it under its versioned name; lintian
# finds no error; dpkg-shlibdeps gave it its libraries; it holds the files of a staged
# install in Debian's form; installed with apt-get it runs, reports the project version
# and draws the same picture as the build; then it is purged.
#   deb_package.sh BUILD_DIR   (the build whose headless picture is the reference)
# Other runs on the same machine may install and purge the package at the same time: the
# install-to-purge steps hold a lock of their own, and apt waits for dpkg's lock.
set -u
build="$(cd "$1" && pwd)"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$root/tests/install/expected_files.bash"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)

version="$(project_version "$root")"
want="$root/dist/tarvone_${version}_$(dpkg --print-architecture).deb"
rm -f "$want"
if ! deb="$(bash "$root/scripts/package.sh" 2>"$work/package.log" | tail -n 1)" || [[ "$deb" != "$want" || ! -f "$want" ]]; then
  cat "$work/package.log"
  echo "FAIL: scripts/package.sh gave '$deb', want $want"
  exit 1
fi

# Status 1: errors found; 2: lintian itself failed. Warnings are shown.
lintian --fail-on error "$deb" >"$work/lintian" 2>&1 || fail "lintian: $(cat "$work/lintian")"
grep -E '^W: ' "$work/lintian"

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

apt_get() {
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=900 "$@"
}
picture() {  # PROGRAM NAME: the dish screen after a new diameter
  mkdir -p "$work/$2"
  (cd "$work/$2" && "$1" --headless --keys "<Enter><Down>1.2<Enter>" --screenshot "$work/$2.png" \
    --screen-text "$work/$2.txt") || fail "$1 --headless exited $?"
}
installed_checks() {
  if ! apt_get install -y --reinstall --allow-downgrades "$deb" >"$work/apt.log" 2>&1; then
    cat "$work/apt.log"; fail "apt-get install $deb"; return
  fi
  [[ "$(/usr/bin/tarvone --version)" == "tarvone $version" ]] ||
    fail "installed tarvone --version says '$(/usr/bin/tarvone --version)', want 'tarvone $version'"
  [[ "$(man -w tarvone)" == /usr/share/man/man1/tarvone.1.gz ]] || fail "man -w tarvone: $(man -w tarvone 2>&1)"
  picture /usr/bin/tarvone installed
  picture "$build/tarvone" built
  compare -metric AE "$work/built.png" "$work/installed.png" null: 2>"$work/ae" ||
    fail "the installed program's picture differs from the build's in $(cat "$work/ae") pixels"
  cmp -s "$work/built.txt" "$work/installed.txt" || fail "the installed program's screen text differs"
}
lock=/tmp/tarvone-package-test.lock
[[ -e "$lock" ]] || (umask 000 && : >>"$lock")
(
  flock -w 1800 9 || { echo "FAIL: no package-test lock within 30 minutes"; exit 1; }
  installed_checks
  apt_get purge -y tarvone >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "apt-get purge tarvone"; }
  dpkg-query -W -f='${Status}' tarvone 2>/dev/null | grep -q "install ok" && fail "tarvone still installed after purge"
  [[ -e /usr/bin/tarvone ]] && fail "/usr/bin/tarvone left after purge"
  exit $((failures != 0))
) 9<"$lock" || failures=$((failures + 1))

if [[ $failures -ne 0 ]]; then exit 1; fi
echo "Debian package: all passed"
