# Included from the top-level CMakeLists.txt under emcmake, so the generated font is in reach.
# The calculator as one static web page: index.html, tarvone.js and tarvone.wasm.
# Waits sleep through Asyncify, so the program keeps its blocking key reads and the
# browser still gets its turn; exceptions end the program as on the desktop.
file(GLOB_RECURSE WEB_CORE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(FILTER WEB_CORE_SOURCES EXCLUDE REGEX
     "/src/main.cpp$|/src/platform/(sdl_|headless_host|png_writer|posix_services|fp_trap|web/)")
file(GLOB WEB_HOST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)

set(WEB_LIBRARY ${CMAKE_CURRENT_LIST_DIR}/page_bridge.js)
set(WEB_PAGE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/page.js)

add_executable(tarvone_web ${WEB_CORE_SOURCES} ${WEB_HOST_SOURCES} ${FONT_CPP})
set_target_properties(tarvone_web PROPERTIES OUTPUT_NAME tarvone SUFFIX .js)
target_include_directories(tarvone_web PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(tarvone_web PRIVATE TARVONE_VERSION="${PROJECT_VERSION}")
target_compile_options(tarvone_web PRIVATE -fexceptions)
target_link_options(tarvone_web PRIVATE
  -fexceptions
  -sASYNCIFY
  "SHELL:-s ASYNCIFY_IMPORTS=[\"page_wait\"]"
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH
  -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=ccall
  "SHELL:--js-library ${WEB_LIBRARY}"
  "SHELL:--pre-js ${WEB_PAGE_SCRIPT}")
set_property(TARGET tarvone_web APPEND PROPERTY LINK_DEPENDS ${WEB_LIBRARY} ${WEB_PAGE_SCRIPT})

configure_file(${CMAKE_CURRENT_LIST_DIR}/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
install(FILES ${CMAKE_BINARY_DIR}/index.html ${CMAKE_BINARY_DIR}/tarvone.js
              ${CMAKE_BINARY_DIR}/tarvone.wasm
        DESTINATION .)
