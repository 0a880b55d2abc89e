#include "design_cli/design_report.h"

namespace tarvone {

namespace {

const char* UnitSuffix(QuantityUnit unit) {
  switch (unit) {
    case QuantityUnit::None:
    case QuantityUnit::Count:
      return "";
    case QuantityUnit::GHz:
      return "_ghz";
    case QuantityUnit::Metre:
      return "_m";
    case QuantityUnit::Millimetre:
      return "_mm";
    case QuantityUnit::Degree:
      return "_deg";
    case QuantityUnit::Decibel:
      return "_db";
    case QuantityUnit::DecibelIsotropic:
      return "_dbi";
    case QuantityUnit::Kelvin:
      return "_k";
  }
  return "";
}

}  // namespace

std::string QuantityName(const Quantity& quantity) {
  return quantity.key + UnitSuffix(quantity.unit);
}

bool IsLength(QuantityUnit unit) {
  return unit == QuantityUnit::Metre || unit == QuantityUnit::Millimetre;
}

long double InchesOf(const Quantity& quantity) {
  // An inch is 25.4 mm exactly.
  const long double mm =
      quantity.unit == QuantityUnit::Metre ? quantity.value * 1000.0L : quantity.value;
  return mm / 25.4L;
}

std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace tarvone
