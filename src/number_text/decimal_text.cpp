#include "number_text/decimal_text.h"

#include <cctype>
#include <cstdlib>

#include "numeric/extended.h"

namespace tarvone {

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
  if (i != n) return static_cast<int>(i) + 1;
  if (!digits) return 0;  // a lone point (with or without sign) reads as 0
  std::string number = text.substr(numberStart);
  // Read as strtold reads it, correctly rounded; a digit stands before any exponent.
  value = ReadExtended(number);
  return 0;
}

}  // namespace tarvone
