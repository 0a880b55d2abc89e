#!/usr/bin/env bash
# The Debian package installed on this machine with apt-get: it runs from /usr/bin,
# reports the project version, man finds its page, it draws the same picture as the
# build; then it is purged and nothing of it is left. This changes the machine's
# packages, so it runs only where asked: under CI (CI=true) or with TARVONE_TEST_APT=1,
# and never over a tarvone package already installed outside CI.
#   deb_apt.sh BUILD_DIR DEB
# Other runs on the same machine may install and purge the package at the same time: the
# install-to-purge steps hold a lock of their own, and apt waits for dpkg's lock.
set -u
build="$(cd "$1" && pwd)"
deb="$2"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$root/tests/install/expected_files.bash"
if [[ "${CI:-}" != true && "${TARVONE_TEST_APT:-}" != 1 ]]; then
  echo "SKIPPED: apt-get install and purge change this machine's packages; CI=true or TARVONE_TEST_APT=1 asks for them"
  exit 77
fi
if [[ "${CI:-}" != true ]] && dpkg-query -W -f='${Status}' tarvone 2>/dev/null | grep -q "install ok"; then
  echo "SKIPPED: tarvone $(dpkg-query -W -f='${Version}' tarvone) is installed here; the check would replace and purge it"
  exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
version="$(project_version "$root")"

apt_get() {
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=900 "$@"
}
installed_checks() {
  if ! apt_get install -y --reinstall --allow-downgrades "$deb" >"$work/apt.log" 2>&1; then
    cat "$work/apt.log"; fail "apt-get install $deb"; return
  fi
  [[ "$(/usr/bin/tarvone --version)" == "tarvone $version" ]] ||
    fail "installed tarvone --version says '$(/usr/bin/tarvone --version)', want 'tarvone $version'"
  [[ "$(man -w tarvone)" == /usr/share/man/man1/tarvone.1.gz ]] || fail "man -w tarvone: $(man -w tarvone 2>&1)"
  same_picture_as_build /usr/bin/tarvone "$build" "$work/pictures" || failures=$((failures + 1))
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
echo "Debian package through apt-get: all passed"
