// The designs a subcommand is asked for, read from its options into the design inputs.
// Each given value keeps the option and the text it came in, so a refusal can repeat them.
#pragma once

#include <map>
#include <string>

#include "design/dish_design.h"
#include "design/horn_design.h"
#include "design/mesh_design.h"
#include "design/offset_design.h"
#include "design_cli/given_value.h"
#include "options/option_table.h"
#include "options/usage_error.h"

namespace tarvone {

enum class OutputFormat { Text, Json, Csv };

struct OutputChoice {
  OutputFormat format = OutputFormat::Text;
  std::string path;     // empty: standard output
  bool inches = false;  // --units in: every length in inches too
};

// The options each design input was given by.
using GivenInputs = std::map<DesignInput, GivenValue>;

template <typename Inputs>
struct DesignRequest {
  Inputs inputs;
  GivenInputs given;
};

// --format, --output and --units, shared by every subcommand.
OutputChoice ReadOutputChoice(const OptionValues& values);

// The date of the report too, which the dish's results file carries.
DesignRequest<DishInputs> ReadDishRequest(const OptionValues& values, const CalendarDate& date);
DesignRequest<HornInputs> ReadHornRequest(const OptionValues& values);
DesignRequest<MeshInputs> ReadMeshRequest(const OptionValues& values);
DesignRequest<OffsetInputs> ReadOffsetRequest(const OptionValues& values);

// The refusal as a usage error: "--diameter 0.3 m is below the smallest diameter 0.925 m
// at 1.296 GHz (4 wavelengths)".
UsageError RefusalError(const Refusal& refusal, const GivenInputs& given);

// The design, or the usage error its refusal makes.
template <typename Design>
Design DesignOrRefusal(Designed<Design> designed, const GivenInputs& given) {
  if (const Refusal* refusal = std::get_if<Refusal>(&designed)) {
    throw RefusalError(*refusal, given);
  }
  return std::get<Design>(std::move(designed));
}

}  // namespace tarvone
