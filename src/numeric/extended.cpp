#include "numeric/extended.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "numeric/extended_math.h"

#if !TARVONE_EXTENDED_IS_LONG_DOUBLE
#include "numeric/wide_decimal.h"
#include "numeric/wide_math.h"
#endif

namespace tarvone {

#if TARVONE_EXTENDED_IS_LONG_DOUBLE

Extended ReadExtended(std::string_view text) {
  const std::string copy(text);
  return std::strtold(copy.c_str(), nullptr);
}

std::string ExponentFormText(Extended x, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", decimals, x);
  return buffer;
}

std::string FixedFormText(Extended x, int width, int decimals) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%*.*Lf", width, decimals, x);
  return buffer;
}

std::string GeneralFormText(Extended x, int significant) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Lg", significant, x);
  return buffer;
}

#else

// Reading and printing go through the quadruple format, which holds every extended number
// exactly.
Extended ReadExtended(std::string_view text) {
  return Extended(numeric::DecimalToExtended<long double>(text));
}

namespace {

std::string NonFiniteText(Extended x) {
  const bool negative = SignBit(x);
  return std::string(negative ? "-" : "") + (x != x ? "nan" : "inf");
}

std::string Padded(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

std::string ExponentFormText(Extended x, int decimals) {
  if (!IsFinite(x)) return NonFiniteText(x);
  return numeric::ExponentText(ToLongDouble(x), decimals);
}

// Exact where the units take at most 18 significant digits; beyond that the value's
// whole-number form (2^63 and more, where every extended number is whole), and else
// printf's digits of the value as a double, which nothing here prints.
std::string FixedFormText(Extended x, int width, int decimals) {
  if (!IsFinite(x)) return Padded(NonFiniteText(x), width);
  if (const auto text = numeric::FixedText(ToLongDouble(x), decimals)) return Padded(*text, width);
  std::string text = SignBit(x) ? "-" : "";
  if (Fabs(x) >= Extended(9223372036854775808.0L)) {
    numeric::WholeNumber whole(x.Significand());
    whole.ShiftLeft(x.BiasedExponent() - 16383 - 63);
    text += whole.DecimalText();
    if (decimals > 0) text += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return Padded(text, width);
  }
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%*.*Lf", width, decimals, ToLongDouble(x));
  return buffer;
}

std::string GeneralFormText(Extended x, int significant) {
  if (!IsFinite(x)) return NonFiniteText(x);
  return numeric::GeneralText(ToLongDouble(x), significant);
}

Extended Sqrt(Extended x) {
  return x.SquareRoot();
}
// Where long double is not the extended format, the desktop's C library is not there to
// ask: the functions are computed in the quadruple format and rounded to the extended one.
namespace {
using Wide = long double;
}  // namespace
Extended Log(Extended x) {
  return Extended(numeric::ExtendedLog(ToLongDouble(x), numeric::kLn2Extended<Wide>));
}
Extended Log10(Extended x) {
  return Extended(numeric::ExtendedLog(ToLongDouble(x), numeric::kLog10Of2Extended<Wide>));
}
Extended Exp(Extended x) {
  return Extended(numeric::ExtendedExp(ToLongDouble(x)));
}
Extended Pow(Extended x, Extended y) {
  return Extended(numeric::ExtendedPow(ToLongDouble(x), ToLongDouble(y)));
}
Extended Sin(Extended x) {
  return Extended(numeric::ExtendedSin(ToLongDouble(x)));
}
Extended Cos(Extended x) {
  return Extended(numeric::ExtendedCos(ToLongDouble(x)));
}
Extended Tan(Extended x) {
  return Extended(numeric::ExtendedTan(ToLongDouble(x)));
}
Extended Atan(Extended x) {
  return Extended(numeric::ExtendedAtan(ToLongDouble(x)));
}
Extended Atan2(Extended y, Extended x) {
  return Extended(numeric::ExtendedAtan2(ToLongDouble(y), ToLongDouble(x)));
}
Extended Acos(Extended x) {
  return Extended(numeric::ExtendedAcos(ToLongDouble(x)));
}

#endif

}  // namespace tarvone
