/*
 * Turns the glyphs of the edited row back into a number. ReadFieldValue collects the six cells,
 * tidies the empty ones and has ConvertDecimalText parse the text, leaving the outcome in the
 * shared FieldValue and FieldError. Each ReadFieldText replaces FieldText, so its text must be
 * used before the next read.
 */
#include "entry/field_readback.h"

#include <cctype>
#include <cstdlib>

#include "entry/parameter_tables.h"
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
    // Counting starts at 1, so start 57 with count 6 covers columns 58..63.
    SetCursor(start + i, ScreenRowOf(EditRow));
    std::uint8_t c = ReadCellChar();
    if (c == 219) c = ' ';
    FieldText.push_back(static_cast<char>(c));
  }
  return FieldText;
}

int ConvertDecimalText(const std::string& text, Extended& value) {
  value = 0;
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n && text[i] == ' ') ++i;
  const std::size_t numberStart = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  bool point = false;
  while (i < n) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
    ++i;
  }
  if (!digits && !point) return static_cast<int>(i) + 1;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponentDigits = i;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i == exponentDigits) return static_cast<int>(i) + 1;
  }
  // Whatever stopped the scan is the error: "1.2.3" stops at the second point and gives 4, and "12
  // " gives 3 for its trailing blank.
  if (i != n) return static_cast<int>(i) + 1;
  if (!digits) return 0;  // a lone point (with or without sign) reads as 0
  std::string number = text.substr(numberStart);
  // Read as strtold reads it, correctly rounded; a digit stands before any exponent.
  value = ReadExtended(number);
  return 0;
}

void ReadFieldValue() {
  // Trailing empty cells must go before inner ones become blanks, or "2.5" followed by three empty
  // cells would fail at position 4.
  std::string text = ReadFieldText(kFieldFirstColumn - 1, 6);
  while (!text.empty() && text.back() == '\0') text.pop_back();
  for (char& c : text) {
    if (c == '\0') c = ' ';
  }
  FieldText = text;
  Extended value = 0;
  const int error = text.empty() ? 1 : ConvertDecimalText(text, value);
  FieldError = static_cast<std::int16_t>(error);
  FieldValue = error == 0 ? value : 0;
}

}  // namespace tarvone
