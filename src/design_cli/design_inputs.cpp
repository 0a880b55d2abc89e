#include "design_cli/design_inputs.h"

#include <cctype>

#include "design_cli/report_output.h"
#include "design_cli/report_shown.h"
#include "number_text/fixed_text.h"
#include "options/usage_error.h"

namespace tarvone {

namespace {

void Require(const OptionValues& values, const std::string& option) {
  if (!values.Has(option)) throw UsageError{"give " + option};
}

// The option's value in its unit, remembered as the given input.
Extended Given(const OptionValues& values, const std::string& option, ValueKind kind,
               DesignInput input, GivenInputs& given) {
  const GivenValue value = ReadGivenValue(values, option, kind);
  // The key is the design input, not the option's name, because the same option can mean different
  // inputs in different subcommands.
  given[input] = value;
  return value.value;
}

// An option left out gives none and leaves no record in the given inputs.
std::optional<Extended> Optional(const OptionValues& values, const std::string& option,
                                 ValueKind kind, DesignInput input, GivenInputs& given) {
  if (!values.Has(option)) return std::nullopt;
  return Given(values, option, kind, input, given);
}

Extended Frequency(const OptionValues& values, GivenInputs& given) {
  const GivenValue frequency = ReadFrequency(values);
  given[DesignInput::Frequency] = frequency;
  return frequency.value;
}

// The curve table steps by whole millimetres (a step typed in mm is rounded, and the text
// says so); a step given in another unit that is no whole number of mm would come out as
// another length in that unit (1 in as 25 mm, its table 0, 1, 1 15/16 in ...): refused.
void RefuseStepOffWholeMm(const GivenInputs& given) {
  const auto step = given.find(DesignInput::Step);
  if (step == given.end() || step->second.unitless) return;
  const GivenValue& value = step->second;
  const std::string& text = value.shown;
  std::string unit = text.substr(text.find_last_of("0123456789.") + 1);
  for (char& c : unit) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // 0.025m is 25 mm though its last bit may say otherwise.
  const Extended whole = Floor(value.value + 0.5L);
  if (Trimmed(unit) == "mm" || Fabs(value.value - whole) < 1e-9L) return;
  throw UsageError{"--step " + text + " is " + ExactNumberText(value.value) +
                   " mm, not a whole number of millimetres, the steps of the curve table: give "
                   "it in mm (" +
                   FixedText(Floor(value.value), 0, 0, Ties::AwayFromZero) + "mm or " +
                   FixedText(Floor(value.value) + 1, 0, 0, Ties::AwayFromZero) + "mm)"};
}

}  // namespace

// Options left out keep the defaults of OutputChoice; an unknown format or unit is an error, not a
// fallback.
OutputChoice ReadOutputChoice(const OptionValues& values) {
  OutputChoice choice;
  if (values.Has("--format")) {
    const std::string& format = values.Text("--format");
    if (format == "text") {
      choice.format = OutputFormat::Text;
    } else if (format == "json") {
      choice.format = OutputFormat::Json;
    } else if (format == "csv") {
      choice.format = OutputFormat::Csv;
    } else {
      throw UsageError{"--format \"" + format + "\" is not one of text, json, csv"};
    }
  }
  if (values.Has("--output")) {
    choice.path = values.Text("--output");
    // Has to come before the next line, which uses an empty path to mean standard output.
    if (choice.path.empty()) throw UsageError{"--output needs a file name"};
    if (choice.path == "-") choice.path.clear();  // standard output, as for most tools
  }
  if (values.Has("--units")) {
    const std::string& units = values.Text("--units");
    // Metric needs no assignment: only "in" changes the choice.
    if (units == "in") {
      choice.inches = true;
    } else if (units != "metric") {
      throw UsageError{"--units \"" + units + "\" is not in or metric"};
    }
  }
  return choice;
}

DesignRequest<DishInputs> ReadDishRequest(const OptionValues& values, const CalendarDate& date) {
  DesignRequest<DishInputs> request;
  DishInputs& in = request.inputs;
  GivenInputs& given = request.given;
  in.date = date;
  in.frequencyGhz = Frequency(values, given);
  Require(values, "--diameter");
  in.diameterM = Given(values, "--diameter", ValueKind::LengthM, DesignInput::Diameter, given);
  const std::string shape = values.OneOf({"--fd", "--focal", "--depth"}, true);
  if (shape == "--fd") {
    in.shape = DishShape::FdRatio;
    in.shapeValue = Given(values, shape, ValueKind::Ratio, DesignInput::FdRatio, given);
  } else if (shape == "--focal") {
    in.shape = DishShape::FocalDistance;
    in.shapeValue = Given(values, shape, ValueKind::LengthM, DesignInput::FocalDistance, given);
  } else {
    in.shape = DishShape::Depth;
    in.shapeValue = Given(values, shape, ValueKind::LengthM, DesignInput::Depth, given);
  }
  in.stepMm = Optional(values, "--step", ValueKind::LengthMm, DesignInput::Step, given);
  RefuseStepOffWholeMm(given);
  in.hubDiameterM = Optional(values, "--hub", ValueKind::LengthM, DesignInput::HubDiameter, given);
  // At most nine digits, so the count fits an int.
  if (const auto ribs =
          Optional(values, "--ribs", ValueKind::WholeNumber, DesignInput::Ribs, given)) {
    in.ribs = static_cast<int>(*ribs);
  }
  in.surfaceRmsMm =
      Optional(values, "--surface-rms", ValueKind::LengthMm, DesignInput::SurfaceRms, given);
  if (values.OneOf({"--horn-fd", "--horn-scaled"}, false) == "--horn-fd") {
    in.hornFdRatio = Given(values, "--horn-fd", ValueKind::Ratio, DesignInput::HornFdRatio, given);
  }
  return request;
}

DesignRequest<HornInputs> ReadHornRequest(const OptionValues& values) {
  DesignRequest<HornInputs> request;
  request.inputs.frequencyGhz = Frequency(values, request.given);
  // This --fd is recorded as HornFdRatio, while the dish's --fd is FdRatio, so a refusal from the
  // horn finds the right option.
  if (values.OneOf({"--fd", "--scaled"}, true) == "--fd") {
    request.inputs.formulaFdRatio =
        Given(values, "--fd", ValueKind::Ratio, DesignInput::HornFdRatio, request.given);
  }
  return request;
}

// Wire and spacing are read as lengths in mm, unlike the dish and rim measures, which are in
// metres.
DesignRequest<MeshInputs> ReadMeshRequest(const OptionValues& values) {
  DesignRequest<MeshInputs> request;
  GivenInputs& given = request.given;
  request.inputs.frequencyGhz = Frequency(values, given);
  Require(values, "--wire");
  request.inputs.wireDiameterMm =
      Given(values, "--wire", ValueKind::LengthMm, DesignInput::WireDiameter, given);
  Require(values, "--spacing");
  request.inputs.wireSpacingMm =
      Given(values, "--spacing", ValueKind::LengthMm, DesignInput::WireSpacing, given);
  return request;
}

DesignRequest<OffsetInputs> ReadOffsetRequest(const OptionValues& values) {
  DesignRequest<OffsetInputs> request;
  GivenInputs& given = request.given;
  OffsetInputs& in = request.inputs;
  in.frequencyGhz = Frequency(values, given);
  // All three are required before the first is read, so a missing option is reported ahead of a
  // malformed value. Here --depth is the rim's depth, not the dish's.
  for (const char* option : {"--width", "--height", "--depth"}) Require(values, option);
  in.rimWidthM = Given(values, "--width", ValueKind::LengthM, DesignInput::RimWidth, given);
  in.rimHeightM = Given(values, "--height", ValueKind::LengthM, DesignInput::RimHeight, given);
  in.rimDepthM = Given(values, "--depth", ValueKind::LengthM, DesignInput::RimDepth, given);
  return request;
}

UsageError RefusalError(const Refusal& refusal, const GivenInputs& given) {
  auto named = [&](DesignInput input) {
    const GivenValue& value = given.at(input);
    return value.option + " " + value.shown;
  };
  std::string message = named(refusal.input) + " " + refusal.limit;
  // Appended in two steps: GCC 12 at -O3 takes " " + a temporary string for an
  // overlapping copy (-Wrestrict) and the Release build stops on it.
  if (refusal.limitInput) message.append(" ").append(named(*refusal.limitInput));
  message += refusal.reason;
  // 80 for an offset dish of 80 cm: say how the number was read.
  const GivenValue& value = given.at(refusal.input);
  const bool rim =
      refusal.input == DesignInput::RimWidth || refusal.input == DesignInput::RimHeight;
  if (rim && value.unitless && refusal.limit.rfind("is above", 0) == 0 && value.shown.size() > 2) {
    const std::string number = value.shown.substr(0, value.shown.size() - 2);
    message.append("; a length without a unit is in metres (")
        .append(number)
        .append("cm for centimetres)");
  }
  // 10368 for 10368 MHz: say how the number was read, as for a rim, where it would be a
  // frequency of the screens' 0.1 to 50 GHz in MHz.
  if (refusal.input == DesignInput::Frequency && value.option == "--frequency" && value.unitless &&
      refusal.limit.rfind("is above", 0) == 0 && value.value >= 100 && value.value <= 50000) {
    message.append(" (")
        .append(value.shown.substr(0, value.shown.find(' ')))
        .append("MHz for megahertz)");
  }
  // The formula method has limits; the scaled horn has none.
  if (refusal.input == DesignInput::HornFdRatio && refusal.limit.rfind("is ", 0) == 0) {
    message.append("; ")
        .append(value.option == "--fd" ? "--scaled" : "--horn-scaled")
        .append(" gives the horn scaled from the F/D 0.55 design, for a dish of any F/D");
  }
  return UsageError{message};
}

}  // namespace tarvone
