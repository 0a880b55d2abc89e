// What a subcommand computed, described once and rendered as text, JSON or CSV: named
// quantities with their units, in sections, and for a dish the curve points.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/dish_curve.h"
#include "numeric/extended.h"

namespace tarvone {

enum class QuantityUnit {
  None,
  Count,  // a whole number
  GHz,
  Metre,
  Millimetre,
  Degree,
  Decibel,
  DecibelIsotropic,
  Kelvin,
};

struct Quantity {
  std::string key;  // the JSON and CSV name before its unit: "focal_distance"
  QuantityUnit unit = QuantityUnit::None;
  Extended value = 0;
  // The text line: label, the value as shown, the unit text (" mm").
  std::string label;
  std::string shown;
  std::string unitText;
};

struct ReportSection {
  std::string heading;  // a line of its own above the section in the text; may be empty
  bool inText = true;   // false: the text carries these values another way
  std::vector<Quantity> quantities;
  // A quantity for the text lines, as FixedQuantity makes it.
  void AddFixed(const std::string& key, QuantityUnit unit, Extended value, const std::string& label,
                int decimals);
};

// Figures kept apart from the design's own, as a feed's efficiency on the dish: a section
// under its heading in the text, an object of its own in JSON, a second table in CSV.
struct ReportGroup {
  std::string key;  // "efficiency"
  std::vector<std::pair<std::string, std::string>> words;
  std::vector<std::string> lines;  // text only, after the heading
  std::vector<std::string> notes;  // "Note: " lines in the text, an array in JSON
  ReportSection section;
};

struct DesignReport {
  std::string design;                                      // "dish", "offset", "horn", "mesh"
  std::vector<std::pair<std::string, std::string>> words;  // keys with text values
  std::vector<ReportSection> sections;
  // The text before the sections: for a dish the results file, else a heading.
  std::vector<std::string> leadLines;
  // Dish only: every curve point to the rim, and how many of them the file holds.
  std::vector<CurvePoint> curve;
  std::size_t fileCurveRows = 0;
  int curveDecimals = 0;
  // Dish only: beside each point of the screen's table (whose radii lie 0.001 mm past each
  // step, as the screen computes them), the exact paraboloid z = x^2 / 4f at the point's
  // stated x; and its depth D^2 / 16f in m.
  std::vector<CurvePoint> paraboloid;
  Extended paraboloidDepthM = 0;
  // Dish with a hub: its radius and the V R of its edge, in mm.
  std::optional<Extended> hubRadiusMm;
  Extended hubEdgeVrMm = 0;
  std::vector<ReportGroup> groups;
  // Told before everything else (a dish's feed, ahead of the results file's W2IMU horn):
  // its lines first in the text with an empty line after them, an object under its key in
  // JSON (its words and "summary", the lines); none when it has no lines.
  ReportGroup summary;
  // What the user should know of the design as a whole: "Note: " lines at the end of the
  // text, an array in JSON, a last column in CSV; none for designs that have no such list.
  std::optional<std::vector<std::string>> notes;
};

// The JSON and CSV name of a quantity: key and unit ("focal_distance_m", "gain_dbi").
std::string QuantityName(const Quantity& quantity);
// The unit as the text shows it after a value: " mm", " dB"; "" for none.
std::string UnitText(QuantityUnit unit);
bool IsLength(QuantityUnit unit);
// A length quantity in inches.
Extended InchesOf(const Quantity& quantity);
// That length as the text shows it: "18.90 in".
std::string InchesText(const Quantity& quantity);

// A right-aligned label of at least width characters.
std::string RightAligned(const std::string& text, std::size_t width);

// A quantity for the text lines: label right-aligned to 24, value with decimals in 8.
Quantity FixedQuantity(const std::string& key, QuantityUnit unit, Extended value,
                       const std::string& label, int decimals);

}  // namespace tarvone
