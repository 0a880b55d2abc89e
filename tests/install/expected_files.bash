# The files an install under the prefix /usr holds: the table beside this file, and the
# README's pictures.
expected_installed_files() {  # ROOT
  local root="$1"
  {
    grep -v '^#' "$root/tests/install/installed_files.txt"
    for picture in "$root"/docs/*.png; do
      echo "usr/share/doc/tarvone/docs/$(basename "$picture")"
    done
  } | LC_ALL=C sort
}

project_version() {  # ROOT
  sed -n 's/^project(tarvone VERSION \([0-9.]*\).*/\1/p' "$1/CMakeLists.txt"
}

png_size() {  # FILE: WIDTHxHEIGHT from the PNG header
  local hex
  hex="$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')"
  echo "$((16#${hex:0:8}))x$((16#${hex:8:8}))"
}
