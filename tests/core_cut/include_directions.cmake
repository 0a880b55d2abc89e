# Dependencies point down: every "room/..." or <room/...> include of a source under src/
# must name a room the table below lets it use. Hosts (src/platform/<host>/) may use the core and the
# POSIX services; the core uses no host.
#   cmake -DSOURCE=<project> -P include_directions.cmake
cmake_policy(VERSION 3.25)

# room: the rooms it may include besides itself
# numeric: the extended number type every calculation uses, below everything.
set(allowed_numeric "")
# host: the seam every host implements (picture out; keys, tick, tone, date, files in)
# and what the core and the hosts share of it. It stands below the screen layer, which
# draws for it.
# number_text: numbers to text and typed text to numbers, on the number type alone.
set(allowed_number_text "numeric")
# calc: the calculations as values, on the numbers and their texts; no screen, no host.
set(allowed_calc "numeric;number_text")
set(allowed_host "numeric")
# os: what the command line and the templates ask of the operating system (files
# written whole, the date, the program's own files); platform/posix implements it.
set(allowed_os "host")
# src/platform itself: what the window hosts share, the PC key table and the frame drawn
# for a presenter.
set(allowed_platform "numeric;number_text;host;screen")
set(allowed_screen "numeric;number_text;host")
set(allowed_help "numeric;number_text;host;screen")
set(allowed_entry "numeric;number_text;calc;host;screen;help")
set(allowed_dish "numeric;number_text;calc;host;screen;entry")
set(allowed_horn "numeric;number_text;calc;host;screen;entry;dish")
set(allowed_mesh "numeric;number_text;calc;host;screen;entry")
set(allowed_results "numeric;number_text;calc;host;screen;entry;dish;horn;mesh")
# The option tables and their reader, for the screens' command line and the subcommands'.
set(allowed_options "")
set(allowed_shell "numeric;number_text;calc;host;screen;help;entry;dish;horn;mesh;results;options")
set(core_rooms "numeric;number_text;calc;host;platform;screen;help;entry;dish;horn;mesh;results;options;shell")
# The designs as values, on the calculations and the results file's lines: like every
# room beside the screens they never use the field editor's tables or the shell.
set(allowed_design "numeric;number_text;calc;host;results;feed")
# Printable templates draw what the designs compute; nothing in the core uses them.
set(allowed_template "numeric;number_text;calc;host;screen;dish;horn;design;feed_design;os")
# The design subcommands stand beside the screens, on the designs, the operating system's
# services and the printable templates; only the programs use them.
set(allowed_design_cli "numeric;number_text;calc;host;screen;dish;horn;mesh;results;options;design;os;template;feed;feed_design;feed_plot;noise;measure;measure_plot")
# The tables and the computations that work on them belong to the screens' own program
# (the core, its hosts and the programs): every other caller gets its values from the
# calculations.
set(table_headers "entry/parameter_tables.h;entry/limit_text.h;shell/shell_state.h;"
    "dish/dish_compute.h;horn/horn_compute.h;mesh/mesh_compute.h")
string(REPLACE ";;" ";" table_headers "${table_headers}")
set(table_users "${core_rooms}")
# The rooms beside the screens, which must not reach the field editor or the shell.
set(beside_screens "design;template;design_cli;feed;feed_design;feed_plot;noise;os")
# The program's state is reset by the programs' starts alone (besides its definition).
set(program_starts "programs/tarvone_main.cpp;programs/window/window_main.cpp;"
    "programs/web/web_main.cpp;"
    "shell/shell_state.h;shell/shell_state.cpp")
string(REPLACE ";;" ";" program_starts "${program_starts}")
# The feed budget's numbers stand on the extended number type alone; its plot draws them
# through cairo.
set(allowed_feed "numeric;number_text")
# The feeds builders make (can, helix, patch) are designed on the feed's numbers alone.
set(allowed_feed_design "numeric;number_text;feed")
set(allowed_feed_plot "numeric;number_text;feed;design;template")
# A measured dish's fit stands on the extended number type alone; its plot draws it through
# the feed plot's writers.
set(allowed_measure "numeric;number_text")
set(allowed_measure_plot "numeric;measure;template;feed_plot")
# A station's noise stands on the extended number type alone.
set(allowed_noise "numeric")
set(hosts "sdl;headless;posix;web")
# The programs: each starts a host and hands it the shell, or answers the subcommands;
# the top of the house, which nothing includes.
set(programs_use "${core_rooms};os;design;design_cli;template;feed;feed_plot;noise")
foreach(host IN LISTS hosts)
  list(APPEND programs_use "platform/${host}")
endforeach()

file(GLOB_RECURSE sources RELATIVE "${SOURCE}/src" "${SOURCE}/src/*.cpp" "${SOURCE}/src/*.h")
set(faults 0)
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" room "${source}")
  if(source MATCHES "^platform/([^/]+)/" AND CMAKE_MATCH_1 IN_LIST hosts)
    set(room "platform/${CMAKE_MATCH_1}")
    set(allowed "${core_rooms};${room};os;platform/posix")
  elseif(room STREQUAL "programs")
    set(allowed "programs;${programs_use}")
  else()
    set(allowed "${room};${allowed_${room}}")
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${room}" OUTPUT_VARIABLE inside)
    if(DEFINED allowed_${room}/${inside})
      set(allowed "${room};${allowed_${room}/${inside}}")
    endif()
  endif()
  file(STRINGS "${SOURCE}/src/${source}" resets REGEX "ResetProgramState")
  if(resets AND NOT source IN_LIST program_starts)
    message(STATUS "FAIL: src/${source} names ResetProgramState: only a program's start resets")
    math(EXPR faults "${faults} + 1")
  endif()
  # Quoted or in angle brackets: <dish/curve_table.h> reaches the same file.
  file(STRINGS "${SOURCE}/src/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" header "${line}")
    string(REGEX MATCH "^[^/]+" target "${header}")
    # A library's or the standard library's header, not one of the project's rooms.
    if(target STREQUAL header OR NOT IS_DIRECTORY "${SOURCE}/src/${target}")
      continue()
    endif()
    # A host's own folder counts as a room of its own.
    if(header MATCHES "^platform/([^/]+)/" AND CMAKE_MATCH_1 IN_LIST hosts)
      set(target "platform/${CMAKE_MATCH_1}")
    endif()
    if(room IN_LIST beside_screens AND target MATCHES "^(entry|shell)$")
      message(STATUS "FAIL: src/${source} includes \"${header}\": ${room} uses the calculations, not the screens' editor or shell")
      math(EXPR faults "${faults} + 1")
    elseif(NOT target IN_LIST allowed)
      message(STATUS "FAIL: src/${source} includes \"${header}\": ${room} may not use ${target}")
      math(EXPR faults "${faults} + 1")
    elseif(header IN_LIST table_headers AND NOT room IN_LIST table_users
           AND NOT room MATCHES "^platform/" AND NOT room STREQUAL "programs")
      message(STATUS "FAIL: src/${source} includes \"${header}\": only the designs use the tables")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) point the wrong way")
endif()
list(LENGTH sources checked)
message(STATUS "ok: the includes of ${checked} files point down")
