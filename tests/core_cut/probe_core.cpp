// Compiles with the core's settings: the control that shows the probe command is the
// core's own.
#include "screen/picture.h"

int ProbeCore() {
  return tarvone::Picture::kColumns;
}
