# Each check of the core's cut, shown failing on faults planted in a scratch copy of src/:
# a check that passes everything would pass the real tree too.
#   cmake -DCOMMANDS=<compile_commands.json> -DSOURCE=<project> -DUNBUILT=<folders>
#         -DWORK=<scratch dir> -P planted_faults.cmake
cmake_policy(VERSION 3.25)
set(tree "${WORK}/tree")
file(REMOVE_RECURSE "${tree}")
file(COPY "${SOURCE}/src" DESTINATION "${tree}")

# planted file; its text; the check; the line that check must print for it
set(rows
    "screen/planted_angle.cpp|#include <platform/sdl/sdl_host.h>|directions|src/screen/planted_angle.cpp includes \"platform/sdl/sdl_host.h\": screen may not use platform/sdl"
    "dish/planted_quoted.h|#include \"shell/shell_state.h\"|directions|src/dish/planted_quoted.h includes \"shell/shell_state.h\": dish may not use shell"
    "template/planted_editor.cpp|#include \"entry/parameter_tables.h\"|directions|src/template/planted_editor.cpp includes \"entry/parameter_tables.h\": template uses the calculations, not the screens' editor or shell"
    "design/planted_reset.cpp|// ResetProgramState() before a design|directions|src/design/planted_reset.cpp names ResetProgramState: only a program's start resets"
    "mesh/planted_library.cpp|#include <zlib.h>|guard|mesh/planted_library.cpp includes zlib.h: not a C++ or C standard header"
    "platform/planted_posix.h|#include <unistd.h>|guard|platform/planted_posix.h includes unistd.h: not a C++ or C standard header"
    "entry/planted_quoted.cpp|#include \"png.h\"|guard|entry/planted_quoted.cpp includes png.h: no project header of that name"
    "platform/planted_unlisted.cpp|namespace planted {}|unbuilt|src/platform/planted_unlisted.cpp is built by no target")
set(guarded "screen/picture.h")  # a clean core file beside the planted ones
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 file)
  list(GET fields 1 text)
  list(GET fields 2 check)
  file(WRITE "${tree}/src/${file}" "${text}\n")
  if(check STREQUAL "guard")
    list(APPEND guarded "${file}")
  endif()
endforeach()
string(REPLACE ";" "\n" guard_lines "${guarded}")
file(WRITE "${WORK}/guarded.txt" "${guard_lines}\n")

set(here "${CMAKE_CURRENT_LIST_DIR}")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${tree} -P ${here}/include_directions.cmake
                RESULT_VARIABLE rc_directions OUTPUT_VARIABLE out_directions
                ERROR_VARIABLE out_directions)
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree}/src -DLIST=${WORK}/guarded.txt
                        -P ${SOURCE}/cmake/core_guard.cmake
                RESULT_VARIABLE rc_guard OUTPUT_VARIABLE out_guard ERROR_VARIABLE out_guard)
execute_process(COMMAND ${CMAKE_COMMAND} -DCOMMANDS=${COMMANDS} -DSOURCE=${SOURCE}
                        -DTREE=${tree} "-DUNBUILT=${UNBUILT}" -P ${here}/unbuilt_sources.cmake
                RESULT_VARIABLE rc_unbuilt OUTPUT_VARIABLE out_unbuilt ERROR_VARIABLE out_unbuilt)

set(failures 0)
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 2 check)
  list(GET fields 3 want)
  string(FIND "${out_${check}}" "FAIL: ${want}" at)
  if(rc_${check} EQUAL 0 OR at EQUAL -1)
    message(STATUS "FAIL: the ${check} check missed a planted fault: want \"${want}\", "
                   "exit ${rc_${check}}:\n${out_${check}}")
    math(EXPR failures "${failures} + 1")
  else()
    message(STATUS "ok: ${check}: ${want}")
  endif()
endforeach()
# Only the planted faults: the copy's own files pass every check.
foreach(check directions guard unbuilt)
  string(REGEX MATCHALL "FAIL: [^\n]*" found "${out_${check}}")
  foreach(line IN LISTS found)
    if(NOT line MATCHES "planted_")
      message(STATUS "FAIL: the ${check} check refused a file it should pass: ${line}")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE "${tree}")
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} planted fault(s) missed or clean file(s) refused")
endif()
