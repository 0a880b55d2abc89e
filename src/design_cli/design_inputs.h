// The designs a subcommand is asked for, as plain values read from its options. Each
// value keeps the text it was given in, so a refusal can repeat it.
#pragma once

#include <optional>
#include <string>

#include "design_cli/given_value.h"
#include "options/option_table.h"

namespace tarvone {

enum class OutputFormat { Text, Json, Csv };

struct OutputChoice {
  OutputFormat format = OutputFormat::Text;
  std::string path;     // empty: standard output
  bool inches = false;  // --units in: every length in inches too
};

// The dish is shaped by exactly one of F/D, focal distance and depth.
enum class DishShape { FdRatio, FocalDistance, Depth };

struct DishDesign {
  GivenValue frequency;  // GHz
  GivenValue diameter;   // m
  DishShape shape = DishShape::FdRatio;
  GivenValue shapeValue;                 // F/D, or m
  std::optional<GivenValue> step;        // mm
  std::optional<GivenValue> hub;         // hub diameter, m
  std::optional<GivenValue> ribs;        // whole number
  std::optional<GivenValue> surfaceRms;  // mm
  std::optional<GivenValue> hornFd;      // the formula method for this F/D; else scaled
};

struct HornDesign {
  GivenValue frequency;
  std::optional<GivenValue> fd;  // the formula method; none: the scaled method
};

struct MeshDesign {
  GivenValue frequency;
  GivenValue wire;     // mm
  GivenValue spacing;  // mm
};

struct OffsetDesign {
  GivenValue frequency;
  GivenValue width;   // m, across the rim, square to the offset plane
  GivenValue height;  // m, along the rim in the offset plane
  GivenValue depth;   // m, greatest depth square to the rim plane
};

// --format, --output and --units, shared by every subcommand.
OutputChoice ReadOutputChoice(const OptionValues& values);

DishDesign ReadDishDesign(const OptionValues& values);
HornDesign ReadHornDesign(const OptionValues& values);
MeshDesign ReadMeshDesign(const OptionValues& values);
OffsetDesign ReadOffsetDesign(const OptionValues& values);

}  // namespace tarvone
