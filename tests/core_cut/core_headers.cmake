# Compiles probe files with the compile command the build itself uses for a core source
# and for the hosts' sources (read from compile_commands.json), so what this checks is
# the include path the core really gets, whatever CMake passes on to it.
#   cmake -DCOMMANDS=<compile_commands.json> -DSOURCE=<project> -DPROBES=<dir> -DWORK=<dir>
#         -DWINDOW=<ON|OFF> -P core_headers.cmake

file(READ "${COMMANDS}" database)
string(JSON entries LENGTH "${database}")

# The compile command of the first source under `folder` (a path below the project),
# as a list of arguments with the input, the output and dependency files taken out.
function(command_for folder out_args out_dir)
  math(EXPR last "${entries} - 1")
  foreach(i RANGE ${last})
    string(JSON file GET "${database}" ${i} file)
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY "${SOURCE}" OUTPUT_VARIABLE relative)
    cmake_path(GET relative PARENT_PATH parent)
    if(parent STREQUAL folder)
      string(JSON command GET "${database}" ${i} command)
      string(JSON directory GET "${database}" ${i} directory)
      separate_arguments(words UNIX_COMMAND "${command}")
      set(args)
      set(skip_next FALSE)
      foreach(word IN LISTS words)
        if(skip_next)
          set(skip_next FALSE)
        elseif(word MATCHES "^-(o|c|MF|MT|MQ)$")
          set(skip_next TRUE)
        elseif(NOT word MATCHES "^-(MD|MMD)$" AND NOT word STREQUAL file)
          list(APPEND args "${word}")
        endif()
      endforeach()
      set(${out_args} "${args}" PARENT_SCOPE)
      set(${out_dir} "${directory}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no compile command for a source in ${folder}")
endfunction()

set(failures 0)
# probe, whose settings, and what must happen: it compiles, or the compiler does not find
# the header named. (libpng's header is on the default path, where the core's guard,
# cmake/core_guard.cmake, refuses it instead.)
foreach(row
    "probe_core.cpp;src/screen;compiles"
    "probe_sdl.cpp;src/screen;SDL.h"
    "probe_sdl.cpp;src/platform/sdl;compiles"
    "probe_png.cpp;src/platform/headless;compiles"
    "probe_cairo.cpp;src/screen;cairo.h"
    "probe_cairo.cpp;src/template/pdf;compiles")
  list(GET row 0 probe)
  list(GET row 1 folder)
  list(GET row 2 expected)
  if(folder STREQUAL "src/platform/sdl" AND NOT WINDOW)
    continue()  # a build without the window
  endif()
  command_for("${folder}" args directory)
  execute_process(COMMAND ${args} -fsyntax-only "${PROBES}/${probe}"
                  WORKING_DIRECTORY "${directory}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REPLACE "." "\\." header "${expected}")
  if(expected STREQUAL "compiles" AND rc EQUAL 0)
    message(STATUS "ok: ${probe} compiles with the settings of ${folder}")
  elseif(NOT expected STREQUAL "compiles" AND NOT rc EQUAL 0
         AND output MATCHES "${header}'?:? (No such file|file not found)")
    message(STATUS "ok: ${probe} with the settings of ${folder}: ${expected} refused")
  else()
    message(STATUS "FAIL: ${probe} with the settings of ${folder}: expected ${expected}, "
                   "exit ${rc}\n${output}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include check(s) failed")
endif()
