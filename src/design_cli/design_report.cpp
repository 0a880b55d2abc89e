/*
 * Makes the quantities a report is built from: one unit table supplies both the suffix of a data
 * name and the text after a value, and labels and numbers are padded here so the text lines align.
 */
#include "design_cli/design_report.h"

#include "number_text/fixed_text.h"
#include "number_text/format_value.h"

namespace tarvone {

namespace {

struct UnitNames {
  const char* suffix;  // of JSON and CSV names
  const char* text;    // after a value in the text
};

UnitNames NamesOf(QuantityUnit unit) {
  switch (unit) {
    case QuantityUnit::None:
    case QuantityUnit::Count:
      return {"", ""};
    case QuantityUnit::GHz:
      return {"_ghz", " GHz"};
    case QuantityUnit::Metre:
      return {"_m", " m"};
    case QuantityUnit::Millimetre:
      return {"_mm", " mm"};
    case QuantityUnit::Degree:
      return {"_deg", " deg"};
    case QuantityUnit::Decibel:
      return {"_db", " dB"};
    case QuantityUnit::DecibelIsotropic:
      // The data name keeps the isotropic reference, while the text shows plain dB.
      return {"_dbi", " dB"};
    case QuantityUnit::Kelvin:
      return {"_k", " K"};
  }
  return {"", ""};
}

}  // namespace

std::string QuantityName(const Quantity& quantity) {
  return quantity.key + NamesOf(quantity.unit).suffix;
}

std::string UnitText(QuantityUnit unit) {
  return NamesOf(unit).text;
}

bool IsLength(QuantityUnit unit) {
  return unit == QuantityUnit::Metre || unit == QuantityUnit::Millimetre;
}

Extended InchesOf(const Quantity& quantity) {
  // An inch is 25.4 mm exactly.
  const Extended mm =
      quantity.unit == QuantityUnit::Metre ? quantity.value * 1000.0L : quantity.value;
  return mm / 25.4L;
}

std::string InchesText(const Quantity& quantity) {
  const std::string text = FormatValue(InchesOf(quantity), 1);
  return text.substr(text.find_first_not_of(' ')) + " in";
}

std::string RightAligned(const std::string& text, std::size_t width) {
  // The size test comes first because the subtraction is unsigned and would wrap for a text longer
  // than width.
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

Quantity FixedQuantity(const std::string& key, QuantityUnit unit, Extended value,
                       const std::string& label, int decimals) {
  // A number wider than its field widens it, and keeps the blank after the label.
  std::string shown = FixedText(value, 8, decimals, Ties::AwayFromZero);
  // A number that exactly fills the field needs the blank too: 123456.7 with one decimal takes all
  // 8 characters.
  if (shown.empty() || shown.front() != ' ') shown = " " + shown;
  // The value is stored unrounded; only the shown text is cut to the decimals.
  return Quantity{key, unit, value, RightAligned(label, 24), shown, UnitText(unit)};
}

void ReportSection::AddFixed(const std::string& key, QuantityUnit unit, Extended value,
                             const std::string& label, int decimals) {
  quantities.push_back(FixedQuantity(key, unit, value, label, decimals));
}

}  // namespace tarvone
