#!/usr/bin/env bash
# The key-file checks in 150 MB of address space: the reader holds a script in far less
# memory than its keys, and refuses one that is too large before reading it all.
set -u
tarvone="$(realpath "$1")"
source "$(dirname "${BASH_SOURCE[0]}")/checks.bash"

# An address-space limit cannot be set for a build whose sanitizer reserves terabytes.
if ldd "$tarvone" 2>/dev/null | grep -q asan || nm "$tarvone" 2>/dev/null | grep -q __asan_init; then
  skip "address-space limit in an AddressSanitizer build"
fi
exec bash "$(dirname "${BASH_SOURCE[0]}")/key_files.sh" "$tarvone" prlimit --as=150000000
