// A stray libpng include: must not compile as core code, must compile as headless-host code.
#include <png.h>

const char* ProbePng() {
  return png_get_libpng_ver(nullptr);
}
