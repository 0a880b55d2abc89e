# Every source under src/ is compiled by some target of this build, so a file dropped into
# a folder whose sources are listed (the core's, src/CMakeLists.txt) is not silently left
# out, nor taken for part of the core while it is not.
#   cmake -DCOMMANDS=<compile_commands.json> -DSOURCE=<project> [-DTREE=<copy of project>]
#         [-DUNBUILT=<folders below src/ this build has no target for>] -P unbuilt_sources.cmake
# TREE, the project by default, is where the sources are listed from.
cmake_policy(VERSION 3.25)
if(NOT DEFINED TREE)
  set(TREE "${SOURCE}")
endif()

file(READ "${COMMANDS}" database)
string(JSON entries LENGTH "${database}")
set(compiled)
math(EXPR last "${entries} - 1")
foreach(i RANGE ${last})
  string(JSON file GET "${database}" ${i} file)
  cmake_path(RELATIVE_PATH file BASE_DIRECTORY "${SOURCE}" OUTPUT_VARIABLE relative)
  list(APPEND compiled "${relative}")
endforeach()

file(GLOB_RECURSE sources RELATIVE "${TREE}" "${TREE}/src/*.cpp")
set(faults 0)
foreach(source IN LISTS sources)
  set(skip FALSE)
  foreach(folder IN LISTS UNBUILT)
    if(source MATCHES "^src/${folder}/")
      set(skip TRUE)
    endif()
  endforeach()
  if(NOT skip AND NOT source IN_LIST compiled)
    message(STATUS "FAIL: ${source} is built by no target: name it in its folder's "
                   "CMakeLists.txt (the core's sources in src/CMakeLists.txt)")
    math(EXPR faults "${faults} + 1")
  endif()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} source(s) built by no target")
endif()
list(LENGTH sources checked)
message(STATUS "ok: all ${checked} sources under src/ are built (but those of ${UNBUILT})")
