/*
 * Rounds to whole sixteenths before splitting off the inches, so the fraction never comes out as
 * 16/16.
 */
#include "number_text/inch_text.h"

namespace tarvone {

std::string SixteenthsText(Extended mm) {
  const long long sixteenths = static_cast<long long>(Round(mm / 25.4L * 16.0L));
  const bool negative = sixteenths < 0;
  const long long magnitude = negative ? -sixteenths : sixteenths;
  const long long whole = magnitude / 16;
  long long numerator = magnitude % 16;
  long long denominator = 16;
  // 5000 mm is 3150 sixteenths: 196 whole and 14/16, halved once to 7/8.
  while (numerator != 0 && numerator % 2 == 0) {
    numerator /= 2;
    denominator /= 2;
  }
  std::string text = negative ? "-" : "";
  // A zero whole part is dropped only before a fraction.
  if (whole != 0 || numerator == 0) text += std::to_string(whole);
  if (numerator != 0) {
    if (whole != 0) text += " ";
    text += std::to_string(numerator) + "/" + std::to_string(denominator);
  }
  return text == "-0" ? "0" : text;
}

}  // namespace tarvone
