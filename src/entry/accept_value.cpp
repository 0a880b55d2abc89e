/*
 * Passes a typed number from the picture into a calculator's value array, or beeps and leaves the
 * array unchanged.
 */
#include "entry/accept_value.h"

#include "entry/field_readback.h"
#include "entry/parameter_tables.h"
#include "numeric/extended.h"
#include "screen/keyboard.h"

namespace tarvone {

void AcceptEditedValue(Extended* values, int first, int last, int limitOffset) {
  ReadFieldValue();
  const int row = EditRow;
  if (row < first || row > last) return;
  // With limitOffset 6, row 2 is checked against slot 8.
  const int slot = row + limitOffset;
  if (FieldError != 0 || FieldValue < MinLimit[slot] || FieldValue > MaxLimit[slot]) {
    Beep();
    return;
  }
  values[row] = FieldValue;
}

}  // namespace tarvone
