#include "design_cli/design_inputs.h"

#include "options/usage_error.h"

namespace tarvone {

namespace {

std::optional<GivenValue> Optional(const OptionValues& values, const std::string& option,
                                   ValueKind kind) {
  if (!values.Has(option)) return std::nullopt;
  return ReadGivenValue(values, option, kind);
}

void Require(const OptionValues& values, const std::string& option) {
  if (!values.Has(option)) throw UsageError{"give " + option};
}

}  // namespace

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
    if (choice.path.empty()) throw UsageError{"--output needs a file name"};
  }
  if (values.Has("--units")) {
    const std::string& units = values.Text("--units");
    if (units == "in") {
      choice.inches = true;
    } else if (units != "metric") {
      throw UsageError{"--units \"" + units + "\" is not in or metric"};
    }
  }
  return choice;
}

DishDesign ReadDishDesign(const OptionValues& values) {
  DishDesign design;
  design.frequency = ReadFrequency(values);
  Require(values, "--diameter");
  design.diameter = ReadGivenValue(values, "--diameter", ValueKind::LengthM);
  const std::string shape = values.OneOf({"--fd", "--focal", "--depth"}, true);
  if (shape == "--fd") {
    design.shape = DishShape::FdRatio;
    design.shapeValue = ReadGivenValue(values, shape, ValueKind::Ratio);
  } else {
    design.shape = shape == "--focal" ? DishShape::FocalDistance : DishShape::Depth;
    design.shapeValue = ReadGivenValue(values, shape, ValueKind::LengthM);
  }
  design.step = Optional(values, "--step", ValueKind::LengthMm);
  design.hub = Optional(values, "--hub", ValueKind::LengthM);
  design.ribs = Optional(values, "--ribs", ValueKind::WholeNumber);
  design.surfaceRms = Optional(values, "--surface-rms", ValueKind::LengthMm);
  if (values.OneOf({"--horn-fd", "--horn-scaled"}, false) == "--horn-fd") {
    design.hornFd = ReadGivenValue(values, "--horn-fd", ValueKind::Ratio);
  }
  return design;
}

HornDesign ReadHornDesign(const OptionValues& values) {
  HornDesign design;
  design.frequency = ReadFrequency(values);
  if (values.OneOf({"--fd", "--scaled"}, true) == "--fd") {
    design.fd = ReadGivenValue(values, "--fd", ValueKind::Ratio);
  }
  return design;
}

MeshDesign ReadMeshDesign(const OptionValues& values) {
  MeshDesign design;
  design.frequency = ReadFrequency(values);
  Require(values, "--wire");
  design.wire = ReadGivenValue(values, "--wire", ValueKind::LengthMm);
  Require(values, "--spacing");
  design.spacing = ReadGivenValue(values, "--spacing", ValueKind::LengthMm);
  return design;
}

OffsetDesign ReadOffsetDesign(const OptionValues& values) {
  OffsetDesign design;
  design.frequency = ReadFrequency(values);
  for (const char* option : {"--width", "--height", "--depth"}) Require(values, option);
  design.width = ReadGivenValue(values, "--width", ValueKind::LengthM);
  design.height = ReadGivenValue(values, "--height", ValueKind::LengthM);
  design.depth = ReadGivenValue(values, "--depth", ValueKind::LengthM);
  return design;
}

}  // namespace tarvone
