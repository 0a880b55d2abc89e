// Compiles only where cairo's headers are on the include path.
#include <cairo.h>

int ProbeCairo() {
  return cairo_version();
}
