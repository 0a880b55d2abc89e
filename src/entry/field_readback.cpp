/*
 * Recovers the typed number from the screen. ReadFieldText gathers the characters cell by cell and
 * ReadFieldValue converts them; both leave their results in the shared FieldReadback, so each read
 * replaces the text of the one before.
 */
#include "entry/field_readback.h"

#include "entry/parameter_tables.h"
#include "number_text/decimal_text.h"
#include "numeric/extended.h"
#include "screen/text_drawing.h"

namespace tarvone {

FieldReadbackState FieldReadback;

void ResetFieldReadback() {
  FieldReadback = FieldReadbackState{};
}

const std::string& ReadFieldText(int start, int count) {
  FieldText.clear();
  for (int i = 1; i <= count; ++i) {
    // i starts at 1, so start is the column before the first cell: 57 with count 6 reads columns
    // 58 to 63.
    SetCursor(start + i, ScreenRowOf(EditRow));
    std::uint8_t c = ReadCellChar();
    if (c == 219) c = ' ';
    FieldText.push_back(static_cast<char>(c));
  }
  return FieldText;
}

void ReadFieldValue() {
  std::string text = ReadFieldText(kFieldFirstColumn - 1, 6);
  while (!text.empty() && text.back() == '\0') text.pop_back();
  for (char& c : text) {
    if (c == '\0') c = ' ';
  }
  FieldText = text;
  Extended value = 0;
  // An empty text is error 1 without a conversion. A failed read also gives the value 0, so only
  // FieldError tells it from a typed 0.
  const int error = text.empty() ? 1 : ConvertDecimalText(text, value);
  FieldError = static_cast<std::int16_t>(error);
  FieldValue = error == 0 ? value : 0;
}

}  // namespace tarvone
