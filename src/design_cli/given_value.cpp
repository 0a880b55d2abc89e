/*
 * Turns what the user typed into a number in the option's own unit, together with the text by
 * which reports and messages name it. The public readers all lead to Convert: ReadGivenValue looks
 * the text up by option, ReadGivenText is handed a part of a value, and ReadFrequency takes either
 * a typed frequency or a preset's GHz text. Convert splits number from unit, checks both and
 * scales by one of the unit tables. Bad input leaves as a UsageError, so a caller gets a finite
 * value or nothing.
 */
#include "design_cli/given_value.h"

#include <cctype>
#include <cmath>

#include "number_text/decimal_text.h"
#include "options/usage_error.h"

namespace tarvone {

namespace {

// To the option's own unit as number x times / over, both exact, so 1296MHz is the same
// number as 1.296 (one rounding, of the quotient). An inch is 25.4 mm by definition.
struct UnitFactor {
  const char* name;
  long double times;
  long double over;
};
// In each of these tables the first row has to be the option's own unit with factor 1, because
// Convert appends that row's name to a number typed without a unit.
const std::vector<UnitFactor> kFrequencyUnits = {{"GHz", 1, 1}, {"MHz", 1, 1000}};
// 48in becomes 48 x 254 / 10000 = 1.2192 m.
const std::vector<UnitFactor> kMetreUnits = {
    {"m", 1, 1}, {"cm", 1, 100}, {"mm", 1, 1000}, {"in", 254, 10000}};
const std::vector<UnitFactor> kMillimetreUnits = {
    {"mm", 1, 1}, {"cm", 10, 1}, {"m", 1000, 1}, {"in", 254, 10}};

// Letter case is ignored, so 1296mhz works. The match counts only when both strings end together,
// which keeps "m" from matching "mm". The casts are needed because tolower is undefined for
// negative char values.
bool SameLetters(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return i == a.size() && b[i] == '\0';
}

// The screens' field reads a lone point, or a sign, as 0; typed on a command line it is
// a slip, so a number there needs a digit before its exponent.
bool HasDigitBeforeExponent(const std::string& number) {
  for (const char c : number) {
    // In "e5" the exponent comes before any digit, so it is refused, while ".5e3" passes on its 5.
    if (c == 'e' || c == 'E') return false;
    if (std::isdigit(static_cast<unsigned char>(c))) return true;
  }
  return false;
}

// Null means that the kind takes no unit; Convert relies on this both for the shown text and for
// refusing a unit.
const std::vector<UnitFactor>* UnitsOf(ValueKind kind) {
  switch (kind) {
    case ValueKind::Frequency:
      return &kFrequencyUnits;
    case ValueKind::LengthM:
      return &kMetreUnits;
    case ValueKind::LengthMm:
      return &kMillimetreUnits;
    default:
      return nullptr;
  }
}

std::string KindWords(ValueKind kind) {
  switch (kind) {
    case ValueKind::Frequency:
      return "a frequency in GHz, or a number with GHz or MHz";
    case ValueKind::LengthM:
      return "a length in metres, or a number with m, cm, mm or in";
    case ValueKind::LengthMm:
      return "a length in millimetres, or a number with mm, cm, m or in";
    case ValueKind::Ratio:
      return "a plain number";
    // Convert words its own message for whole numbers and does not ask for this one.
    case ValueKind::WholeNumber:
      break;
  }
  return "";
}

GivenValue Convert(const std::string& option, const std::string& text, ValueKind kind) {
  auto refuse = [&](const std::string& why) {
    throw UsageError{option + " \"" + text + "\" " + why + " (" + KindWords(kind) + ")"};
  };
  if (kind == ValueKind::WholeNumber) {
    // Nine digits at most keep the value within a 32-bit long, so stol cannot overflow. The digit
    // test also turns away signs, points and blanks.
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
      throw UsageError{option + " \"" + text + "\" is not a whole number"};
    }
    return GivenValue{option, text, static_cast<long double>(std::stol(text))};
  }
  // The number is what the value field's conversion takes; a unit may follow it.
  Extended number = 0;
  // Zero means the whole text was a number; otherwise stop is the 1-based place of the first
  // character that did not fit. For 300mm it is 4, so length is 3 and the unit is "mm".
  const int stop = ConvertDecimalText(text, number);
  std::string unit;
  std::size_t length = text.size();
  if (stop != 0) {
    length = static_cast<std::size_t>(stop - 1);
    // The part before the unit is converted again by itself, so that number comes from a
    // conversion that succeeded.
    if (length == 0 || ConvertDecimalText(text.substr(0, length), number) != 0) {
      refuse("is not a number");
    }
    const std::size_t unitStart = text.find_first_not_of(' ', length);
    if (unitStart != std::string::npos) unit = text.substr(unitStart);
  }
  if (!HasDigitBeforeExponent(text.substr(0, length))) refuse("is not a number");
  if (!IsFinite(number)) refuse("is out of range");
  if (number == 0) number = 0;  // -0 is 0: no "-0.000" in the output

  const std::vector<UnitFactor>* units = UnitsOf(kind);
  // A bare 0.3 for a length in metres is shown as "0.3 m"; a ratio has no table and stays as
  // typed.
  if (unit.empty()) {
    GivenValue given{option, text, number, true};
    if (units != nullptr) given.shown += std::string(" ") + units->front().name;
    return given;
  }
  // refuse always throws, so units is not null in the loop below.
  if (units == nullptr) refuse("has a unit it cannot take");
  for (const UnitFactor& candidate : *units) {
    if (SameLetters(unit, candidate.name)) {
      // Multiplying before dividing keeps one rounding: 1296 x 1 / 1000. A finite number can still
      // overflow here, hence the second range check.
      const Extended value = number * candidate.times / candidate.over;
      if (!IsFinite(value)) refuse("is out of range");
      return GivenValue{option, text, value};
    }
  }
  refuse("has a unit that does not fit");
  return {};
}

}  // namespace

GivenValue ReadGivenValue(const OptionValues& values, const std::string& option, ValueKind kind) {
  return Convert(option, values.Text(option), kind);
}

GivenValue ReadGivenText(const std::string& option, const std::string& text, ValueKind kind) {
  return Convert(option, text, kind);
}

const std::vector<BandPreset>& BandPresets() {
  static const std::vector<BandPreset> kBands = {
      {"23cm", "1.296", "narrow-band and moonbounce, 1296 MHz"},
      {"13cm", "2.320", "narrow-band, 2320 MHz"},
      {"13cm-us", "2.304", "narrow-band in the Americas, 2304 MHz"},
      {"9cm", "3.400", "narrow-band, 3400 MHz"},
      {"6cm", "5.760", "narrow-band, 5760 MHz"},
      {"3cm", "10.368", "narrow-band, 10368 MHz"},
      {"1.2cm", "24.048", "narrow-band, 24048 MHz"},
      {"qo100-up", "2.400", "geostationary satellite uplink, 2400 MHz"},
      {"qo100-down", "10.489", "geostationary satellite downlink, 10489 MHz"},
  };
  return kBands;
}

GivenValue ReadFrequency(const OptionValues& values) {
  const std::string option = values.OneOf({"--frequency", "--band"}, true);
  if (option == "--frequency") return ReadGivenValue(values, option, ValueKind::Frequency);
  const std::string& name = values.Text(option);
  for (const BandPreset& band : BandPresets()) {
    if (SameLetters(name, band.name.c_str())) {
      GivenValue given = Convert(option, band.ghz, ValueKind::Frequency);
      // Replaces the "1.296 GHz" that Convert made with "23cm (1.296 GHz)", so messages show the
      // preset's name too.
      given.shown = band.name + " (" + band.ghz + " GHz)";
      return given;
    }
  }
  throw UsageError{"--band \"" + name + "\" is not a band preset (tarvone bands lists them)"};
}

}  // namespace tarvone
