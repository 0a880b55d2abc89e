#!/usr/bin/env bash
# Builds the Debian package dist/tarvone_<version>_<arch>.deb with CPack from the install
# rules, in a Release-style build of its own (Debian's build flags, no tests), and prints
# its path. Dependencies are found by dpkg-shlibdeps. With TARVONE_BUILD_ROOT set, the
# build and the package go there.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/build_trees.bash"
bash "$root/scripts/setup.sh" --package
build="$(build_tree package)"
dist="$(dist_dir)"
fast_build_options "$build" ccache
cd "$root"

# Debian's hardening and optimisation flags; CMake takes the preprocessor flags with the
# compiler's.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
cmake -S "$root" -B "$build" "${fast_options[@]}" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$CXXFLAGS $CPPFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
  -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS" \
  -DTARVONE_TESTS=OFF -DTARVONE_WINDOW_TESTS=OFF >/dev/null
cmake --build "$build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
rm -rf "$build/cpack"
cpack --config "$build/CPackConfig.cmake" -B "$build/cpack" >/dev/null
shopt -s nullglob
debs=("$build"/cpack/tarvone_*.deb)
if [[ ${#debs[@]} -ne 1 ]]; then
  echo "package.sh: CPack made ${#debs[@]} packages, want one" >&2
  exit 1
fi
mkdir -p "$dist"
cp "${debs[0]}" "$dist/"
echo "$dist/$(basename "${debs[0]}")"
