// Numbers as the user gives them on the command line: a decimal number, optionally with
// a unit that fits the option (1296MHz, 10.368GHz, 300mm, 48in), converted to the unit
// the screens work in. Anything else (no number, NaN, infinity, a unit of another kind)
// is a usage error naming the option.
#pragma once

#include <string>
#include <vector>

#include "numeric/extended.h"
#include "options/option_table.h"

namespace tarvone {

// The unit an option's plain number is in, and which units may follow a number.
enum class ValueKind {
  Frequency,    // GHz; GHz or MHz may follow
  LengthM,      // metres; m, cm, mm or in may follow
  LengthMm,     // millimetres; mm, cm, m or in may follow
  Ratio,        // no unit
  WholeNumber,  // digits only
};

struct GivenValue {
  std::string option;     // "--diameter"
  std::string shown;      // "0.3 m": as given, with the option's unit when none was typed
  Extended value = 0;     // in the option's unit
  bool unitless = false;  // a number without a unit, taken in the option's unit
};

GivenValue ReadGivenValue(const OptionValues& values, const std::string& option, ValueKind kind);
// The same for text that is only a part of an option's value (the 10mm of can:10mm); the
// option names the whole in messages.
GivenValue ReadGivenText(const std::string& option, const std::string& text, ValueKind kind);

// The frequency from --frequency or --band, whichever was given (one is required).
GivenValue ReadFrequency(const OptionValues& values);

struct BandPreset {
  std::string name;  // "23cm"
  std::string ghz;   // "1.296", converted as if typed
  std::string use;   // a few words for the listing
};
const std::vector<BandPreset>& BandPresets();

}  // namespace tarvone
