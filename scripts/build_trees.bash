# Sourced by the scripts that build (after setting root to the checkout): where a build
# tree or an output goes, and the CMake options that make a build faster where the tools
# are installed.

# build_tree NAME: $TARVONE_BUILD_ROOT/NAME when that is set (the test command sets it,
# so that the checkout stays small), else build-NAME in the checkout.
build_tree() {
  if [[ -n "${TARVONE_BUILD_ROOT:-}" ]]; then
    echo "$TARVONE_BUILD_ROOT/$1"
  else
    echo "$root/build-$1"
  fi
}

# dist_dir: where scripts/package.sh puts the package.
dist_dir() {
  if [[ -n "${TARVONE_BUILD_ROOT:-}" ]]; then
    echo "$TARVONE_BUILD_ROOT/dist"
  else
    echo "$root/dist"
  fi
}

# fast_build_options DIR [ccache]: fills the array fast_options with Ninja for a new tree
# (a tree keeps the generator it was made with) and, when asked, ccache as the compiler
# launcher; each only where it is installed.
fast_build_options() {
  fast_options=()
  if [[ ! -f "$1/CMakeCache.txt" ]] && command -v ninja >/dev/null; then
    fast_options+=(-G Ninja)
  fi
  if [[ "${2:-}" == ccache ]] && command -v ccache >/dev/null; then
    fast_options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
}
