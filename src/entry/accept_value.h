// The accept step every calculator runs before it computes: the value field of the
// current row, read back from the screen, becomes that row's value.
#pragma once

#include "numeric/extended.h"

namespace tarvone {

// Reads the field of EditRow. When EditRow is one of rows first..last and the field holds
// a number within MinLimit / MaxLimit of slot EditRow + limitOffset (both inclusive), it
// is stored in values[EditRow]; a row in range with a bad or out-of-limit field beeps and
// keeps the old value. A row outside first..last is left alone.
void AcceptEditedValue(Extended* values, int first, int last, int limitOffset);

}  // namespace tarvone
