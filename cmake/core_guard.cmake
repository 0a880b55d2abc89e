# The core's guard: a core file includes the C++ and C standard libraries and the project's
# own headers, nothing else. Any other header, a POSIX one or a library's found on the
# compiler's default path (/usr/include/png.h) as much as SDL's, stops the build, so the
# core stays portable to every host without a list of libraries to keep up to date.
#   cmake -DROOT=<src> -DLIST=<file> [-DSTAMP=<file>] -P core_guard.cmake
# LIST holds the files to check, one a line, as paths below ROOT; a quoted include must
# name a file below ROOT too.
cmake_policy(VERSION 3.25)
file(STRINGS "${LIST}" FILES)

# The C++20 library's headers, and the C library's in both spellings (<cmath>, <math.h>).
set(cxx_headers
    algorithm any array atomic barrier bit bitset charconv chrono codecvt compare complex
    concepts condition_variable coroutine deque exception execution expected filesystem
    format forward_list fstream functional future initializer_list iomanip ios iosfwd
    iostream istream iterator latch limits list locale map memory memory_resource mutex new
    numbers numeric optional ostream queue random ranges ratio regex scoped_allocator
    semaphore set shared_mutex source_location span sstream stack stdexcept stop_token
    streambuf string string_view syncstream system_error thread tuple type_traits typeindex
    typeinfo unordered_map unordered_set utility valarray variant vector version)
set(c_headers
    assert complex ctype errno fenv float inttypes iso646 limits locale math setjmp signal
    stdalign stdarg stdatomic stdbool stddef stdint stdio stdlib stdnoreturn string tgmath
    threads time uchar wchar wctype)
set(standard ${cxx_headers})
foreach(name IN LISTS c_headers)
  list(APPEND standard "c${name}" "${name}.h")
endforeach()

set(faults 0)
foreach(file IN LISTS FILES)
  file(STRINGS "${ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
      set(header "${CMAKE_MATCH_1}")
      # <screen/picture.h> is the project's header however it is spelt.
      if(header IN_LIST standard OR EXISTS "${ROOT}/${header}")
        continue()
      endif()
      set(why "not a C++ or C standard header")
    elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
      cmake_path(GET file PARENT_PATH folder)
      if(EXISTS "${ROOT}/${header}" OR EXISTS "${ROOT}/${folder}/${header}")
        continue()
      endif()
      set(why "no project header of that name (a quoted name reaches the system headers too)")
    else()
      set(header "${line}")
      set(why "a computed include cannot be checked")
    endif()
    message(STATUS "FAIL: ${file} includes ${header}: ${why}")
    math(EXPR faults "${faults} + 1")
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) outside the core's headers: the core uses only "
                      "the C++ and C standard libraries; a library belongs to a host")
endif()
if(DEFINED STAMP)
  file(TOUCH "${STAMP}")
endif()
