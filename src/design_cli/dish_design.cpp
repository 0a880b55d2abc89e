/*
 * Designs a dish by driving the same global tables the dish screen uses, then reads the results
 * back as a report. Inputs go in one row at a time, and each entry recomputes DishValue,
 * Wavelength and the limits that the next entry is checked against, so the order of entry matters.
 * Values without a row on the screen (hub, ribs, surface error) are checked afterwards against the
 * finished dish. The section builders read that shared state and must run after the inputs are
 * entered. A refused value leaves by a thrown usage error, before any report is built.
 */
#include "design_cli/dish_design.h"

#include <algorithm>
#include <numbers>

#include "design_cli/horn_design.h"
#include "design_cli/limit_check.h"
#include "design_cli/surface_accuracy.h"
#include "dish/curve_table.h"
#include "dish/dish_compute.h"
#include "entry/limit_text.h"
#include "entry/parameter_tables.h"
#include "options/usage_error.h"
#include "results/results_lines.h"
#include "shell/shell_state.h"

namespace tarvone {

namespace {

// Both bounds are themselves allowed: 3 and 1000 ribs pass, 2 and 1001 are refused.
constexpr int kFewestRibs = 3;
constexpr int kMostRibs = 1000;

// As the dish screen keeps them after every computation: each limit the number it shows.
void KeepDishLimits() {
  // Runs before the loop, so that whatever it sets in slots 2 to 5 is also kept as shown. Rows 1
  // and 6 are left as computed.
  ComputeDiameterLimits();
  for (int slot = 2; slot <= 5; ++slot) {
    KeepLimitAsShown(MaxLimit[slot]);
    KeepLimitAsShown(MinLimit[slot]);
  }
}

// A value typed into a dish row and committed: refused outside the limits in force,
// otherwise stored and everything recomputed with that row current.
void EnterDishRow(int row, const GivenValue& given, const LimitWords& words) {
  // Checked before it is stored, so a refused value does not reach DishValue. The limits are those
  // left by the previous entry's recomputation.
  CheckWithin(given, MinLimit[row], MaxLimit[row], words);
  DishValue[row] = given.value;
  // DishComputeValues takes no argument and learns the current row from EditRow, so this must be
  // set before the call.
  EditRow = static_cast<std::uint8_t>(row);
  DishComputeValues();
  KeepDishLimits();
}

// Reads the diameter from the table, so the words are right only once row 2 has been entered.
std::string ForThisDish() {
  return " for a " + LimitShown(DishValue[2]) + " m dish";
}

void EnterDishInputs(const DishDesign& design) {
  // The screen opens with the frequency row current and computes once.
  EditRow = 1;
  DishComputeValues();
  KeepDishLimits();
  // Frequency goes before diameter because the smallest diameter is 4 wavelengths, and its refusal
  // quotes the frequency already stored in DishValue[1].
  EnterDishRow(1, design.frequency, kFrequencyWords);
  EnterDishRow(2, design.diameter,
               {"the smallest diameter", "the largest diameter", " m",
                " at " + LimitShown(DishValue[1]) + " GHz (4 wavelengths)", ""});
  // One of the three shape rows is entered, and the other two follow from it and the diameter.
  // That is why the diameter must already be in place.
  switch (design.shape) {
    case DishShape::FdRatio:
      EnterDishRow(4, design.shapeValue, {"the smallest F/D", "the largest F/D", "", "", ""});
      break;
    case DishShape::FocalDistance:
      EnterDishRow(3, design.shapeValue,
                   {"the shortest focal distance", "the longest focal distance", " m",
                    ForThisDish() + " (F/D 0.251)", ForThisDish() + " (F/D 1.0)"});
      break;
    case DishShape::Depth:
      // Depth is D / (16 F/D), so it shrinks as F/D grows and the F/D notes stand the other way
      // round from focal distance. A 3 m dish is about 0.188 m deep at F/D 1.0 and 0.747 m at
      // 0.251.
      EnterDishRow(5, design.shapeValue,
                   {"the smallest depth", "the greatest depth", " m", ForThisDish() + " (F/D 1.0)",
                    ForThisDish() + " (F/D 0.251)"});
      break;
  }
  // When no step is given, row 6 keeps the value the computations left there.
  if (design.step) {
    EnterDishRow(6, *design.step, {"the smallest V X step", "the largest V X step", " mm", "", ""});
  }
}

// Needs the dish entered first: the hub is compared with the diameter in DishValue[2], and the
// surface error with the final Wavelength.
void CheckBeyondScreen(const DishDesign& design) {
  if (design.hub) {
    const GivenValue& hub = *design.hub;
    if (hub.value <= 0) throw UsageError{hub.option + " " + hub.shown + " is not above 0 m"};
    // A hub as wide as the dish is refused too, since it would leave no rib between hub and rim.
    if (hub.value >= DishValue[2]) {
      throw UsageError{hub.option + " " + hub.shown + " is not smaller than the dish, " +
                       LimitShown(DishValue[2]) + " m across"};
    }
  }
  if (design.ribs) {
    const GivenValue& ribs = *design.ribs;
    if (ribs.value < kFewestRibs || ribs.value > kMostRibs) {
      throw UsageError{ribs.option + " " + ribs.shown + " is outside " +
                       std::to_string(kFewestRibs) + " to " + std::to_string(kMostRibs) + " ribs"};
    }
  }
  if (design.surfaceRms) {
    const GivenValue& rms = *design.surfaceRms;
    // Zero passes, as a perfect surface. With negatives refused here, the lower limit below needs
    // no words of its own. The upper one is about 57.8 mm at 1.296 GHz.
    if (rms.value < 0) throw UsageError{rms.option + " " + rms.shown + " is negative"};
    // The Ruze formula is for errors small against the wavelength.
    CheckWithin(
        rms, 0, Wavelength * 1000.0L / 4.0L,
        {"", "a quarter wavelength", " mm", "",
         " at " + LimitShown(DishValue[1]) + " GHz, beyond which the Ruze formula does not hold"});
  }
}

ReportSection DishSection() {
  const auto& v = DishValue;
  // Marked as not in the text because the results file in leadLines already shows these values
  // there.
  ReportSection s{"", false, {}};
  auto add = [&](const char* key, QuantityUnit unit, long double value, const char* label,
                 int decimals) {
    s.quantities.push_back(FixedQuantity(key, unit, value, label, decimals));
  };
  add("frequency", QuantityUnit::GHz, v[1], "Antenna frequency", 3);
  add("wavelength", QuantityUnit::Metre, Wavelength, "Wavelength", 4);
  add("diameter", QuantityUnit::Metre, v[2], "Antenna diameter", 3);
  add("focal_distance", QuantityUnit::Metre, v[3], "Focal distance", 3);
  add("fd_ratio", QuantityUnit::None, v[4], "F/D ratio", 3);
  add("depth", QuantityUnit::Metre, v[5], "Dish depth", 3);
  add("step", QuantityUnit::Millimetre, v[6], "V X step", 0);
  add("beamwidth", QuantityUnit::Degree, v[7], "Antenna beamwidth", 3);
  add("gain", QuantityUnit::DecibelIsotropic, v[8], "Gain at 55% efficiency", 2);
  add("feed_beamwidth", QuantityUnit::Degree, v[9], "Optimum feed beam width", 1);
  add("rim_taper", QuantityUnit::Decibel, v[10], "Space taper at dish rim", 2);
  add("mesh_hole", QuantityUnit::Millimetre, v[11], "Maximum mesh hole size", 1);
  // Worked out from the wavelength, since MinLimit[2] has been changed to the number the screen
  // shows.
  add("smallest_diameter", QuantityUnit::Metre, Wavelength * 4.0L, "Smallest diameter", 3);
  return s;
}

// Besides returning the section, stores the hub's radius and edge in the report when there is a
// hub.
ReportSection RibSection(const DishDesign& design, DesignReport& report) {
  ReportSection s{"Ribs, along the surface from the vertex or the hub's edge.", true, {}};
  // Metres across times 500 gives the radius in millimetres: 3 m becomes 1500 mm. The hub's
  // diameter is converted the same way.
  const long double rimRadius = DishValue[2] * 500.0L;
  const long double rimVr = CurvePointAt(rimRadius, DishValue[3], DepthMm).vr;
  s.quantities.push_back(
      FixedQuantity("rib_length", QuantityUnit::Millimetre, rimVr, "Vertex to rim", 1));
  long double hubRadius = 0;
  if (design.hub) {
    hubRadius = design.hub->value * 500.0L;
    const long double hubVr = CurvePointAt(hubRadius, DishValue[3], DepthMm).vr;
    report.hubRadiusMm = hubRadius;
    report.hubEdgeVrMm = hubVr;
    s.quantities.push_back(
        FixedQuantity("hub_diameter", QuantityUnit::Metre, design.hub->value, "Hub diameter", 3));
    // Both lengths run along the surface from the vertex, so their difference is the rib that
    // starts at the hub's edge.
    s.quantities.push_back(FixedQuantity("rib_length_from_hub", QuantityUnit::Millimetre,
                                         rimVr - hubVr, "Hub edge to rim", 1));
  }
  if (design.ribs) {
    const long double ribs = design.ribs->value;
    const long double twoPi = 2.0L * std::numbers::pi_v<long double>;
    s.quantities.push_back(FixedQuantity("ribs", QuantityUnit::Count, ribs, "Number of ribs", 0));
    // Spacing is measured around the circle, not straight across. With 24 ribs on a 3 m dish it is
    // 2 pi x 1500 / 24, about 392.7 mm.
    s.quantities.push_back(FixedQuantity("rib_spacing_rim", QuantityUnit::Millimetre,
                                         twoPi * rimRadius / ribs, "Rib tips apart at rim", 1));
    // Without a hub, hubRadius is still 0 and the spacing would be a meaningless zero, so the line
    // is left out.
    if (design.hub) {
      s.quantities.push_back(FixedQuantity("rib_spacing_hub", QuantityUnit::Millimetre,
                                           twoPi * hubRadius / ribs, "Rib ends apart at hub", 1));
    }
  }
  return s;
}

ReportSection SurfaceSection(const DishDesign& design) {
  ReportSection s{"Surface accuracy (Ruze).", true, {}};
  const long double lambdaMm = Wavelength * 1000.0L;
  s.quantities.push_back(FixedQuantity("surface_rms_for_0_5_db", QuantityUnit::Millimetre,
                                       RuzeAllowedRmsMm(0.5L, lambdaMm), "RMS error for 0.5 dB",
                                       3));
  s.quantities.push_back(FixedQuantity("surface_rms_for_1_db", QuantityUnit::Millimetre,
                                       RuzeAllowedRmsMm(1.0L, lambdaMm), "RMS error for 1 dB", 3));
  if (design.surfaceRms) {
    const long double rms = design.surfaceRms->value;
    const long double loss = RuzeLossDb(rms, lambdaMm);
    s.quantities.push_back(
        FixedQuantity("surface_rms", QuantityUnit::Millimetre, rms, "Surface RMS error", 3));
    s.quantities.push_back(
        FixedQuantity("surface_loss", QuantityUnit::Decibel, loss, "Loss from the surface", 3));
    // The loss is in dB, so it comes straight off the gain at 55% efficiency.
    s.quantities.push_back(FixedQuantity("gain_after_surface", QuantityUnit::DecibelIsotropic,
                                         DishValue[8] - loss, "Gain at 55% after loss", 2));
  }
  return s;
}

}  // namespace

DesignReport DesignDish(const DishDesign& design, const CalendarDate& date) {
  // The tables are global, so values from an earlier design must go before the first entry.
  ResetProgramState();
  EnterDishInputs(design);
  CheckBeyondScreen(design);
  EnterHornInputs(design.hornFd);

  DesignReport report;
  report.design = "dish";
  report.leadLines = ResultsFileLines(date);
  // Comes after ResultsFileLines so that the walk along the curve starts afresh, whatever those
  // lines left in the table's state.
  ResetCurveTable();
  // The same rows as the file, on to the rim however many there are.
  do {
    report.curve.push_back(NextCurvePoint());
  } while (CurveStopCount <= 2);
  // The file stops at kMaxFileCurveRows, while report.curve runs on to the rim.
  report.fileCurveRows = std::min<std::size_t>(report.curve.size(), kMaxFileCurveRows);
  report.curveDecimals = CurveDecimals;

  report.sections.push_back(DishSection());
  report.words.emplace_back("horn_method", design.hornFd ? "formula" : "scaled");
  ReportSection horn{"", false, HornQuantities("horn_")};
  report.sections.push_back(horn);
  // RibSection changes only the hub fields of the report it is handed, not the sections being
  // added to here.
  report.sections.push_back(RibSection(design, report));
  report.sections.push_back(SurfaceSection(design));
  return report;
}

}  // namespace tarvone
