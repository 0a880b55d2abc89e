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

# same_picture_as_build PROGRAM BUILD_DIR WORK: the dish screen after a new diameter,
# drawn by PROGRAM and by the build's program, pixel for pixel and as text; prints what
# differs and fails if anything does.
same_picture_as_build() {
  local program="$1" build="$2" work="$3" name status=0
  for name in installed built; do
    mkdir -p "$work/$name"
    local run="$program"
    [[ "$name" == built ]] && run="$build/tarvone"
    (cd "$work/$name" && "$run" --headless --keys "<Enter><Down>1.2<Enter>" \
      --screenshot "$work/$name.png" --screen-text "$work/$name.txt") ||
      { echo "FAIL: $run --headless exited $?"; return 1; }
  done
  compare -metric AE "$work/built.png" "$work/installed.png" null: 2>"$work/ae" ||
    { echo "FAIL: $program draws $(cat "$work/ae") pixels unlike the build"; status=1; }
  cmp -s "$work/built.txt" "$work/installed.txt" ||
    { echo "FAIL: $program's screen text differs from the build's"; status=1; }
  return $status
}
