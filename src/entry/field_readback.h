// The value field has no buffer anywhere: it is the six cells of columns 58..63 of the
// row's text row, read back from the picture glyph by glyph.
#pragma once

#include <cstdint>
#include <string>

#include "numeric/extended.h"

namespace tarvone {

struct FieldReadbackState {
  std::string FieldText;        // characters read by the last ReadFieldText
  Extended FieldValue = 0;      // number from the last ReadFieldValue; 0 when it failed
  std::int16_t FieldError = 0;  // 0, or the 1-based position of the first bad character
};
extern FieldReadbackState FieldReadback;
inline auto& FieldText = FieldReadback.FieldText;
inline auto& FieldValue = FieldReadback.FieldValue;
inline auto& FieldError = FieldReadback.FieldError;

void ResetFieldReadback();

// Reads count cells from column start + 1 on, text row EditRow + 19, into FieldText; a
// cell that reads as the full block (the block cursor, or a colour-filled cell) becomes
// a blank. Moves the cursor.
const std::string& ReadFieldText(int start, int count);

// Reads columns 58..63 of EditRow: trailing empty cells dropped, inner empty cells read
// as blanks, then converted into FieldValue and FieldError.
void ReadFieldValue();

}  // namespace tarvone
