# Writes the four help pages as plain UTF-8 text, as the program itself shows them: each
# page is drawn by the headless program and read back from its screen, so the file is the
# program's own help lines and headings, with code page 437 turned into UTF-8.
#   cmake -DTARVONE=<program> -DOUT=<file> -DWORK=<folder> -P help_text.cmake
file(MAKE_DIRECTORY ${WORK})
set(text "")
foreach(page 1 2 3 4)
  set(screen ${WORK}/help_page${page}.txt)
  execute_process(
    COMMAND ${TARVONE} --headless --keys "<F1>${page}" --screen-text ${screen}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the help page ${page} could not be read from ${TARVONE} (status ${rc})")
  endif()
  file(READ ${screen} rows)
  # The last row is the page line with its paging keys: not part of the text.
  string(REGEX REPLACE "\n[^\n]*\n$" "\n" rows "${rows}")
  string(REGEX REPLACE " +\n" "\n" rows "${rows}")
  # The help is drawn from column 1: column 0 is blank on every row. (CMake anchors ^ at
  # every match, so each row is found by the line feed before it.)
  string(REGEX REPLACE "\n " "\n" rows "\n${rows}")
  string(SUBSTRING "${rows}" 1 -1 rows)
  string(REGEX REPLACE "\n+$" "\n" rows "${rows}")
  if(page GREATER 1)
    string(APPEND text "\n")
  endif()
  string(APPEND text "${rows}")
endforeach()
file(WRITE ${OUT} "${text}")
