#!/usr/bin/env bash
# Sets up, builds and starts tarvone in a window. Arguments go to the program,
# e.g. scripts/run.sh 7 --scale 2. The program runs in the caller's folder, where F3
# saves: the script never changes the working directory.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target tarvone -j"$(nproc)"
exec "$root/build/tarvone" "$@"
