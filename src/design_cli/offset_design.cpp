/*
 * Checks a measured offset rim, runs the dish formulas on it and lays out the results as a report.
 * The work goes through the program's global state: the frequency is stored and computed first,
 * then the width limits are read, and then the width is computed as if it were a dish diameter.
 * The focal geometry comes from a separate calculation on the rim and depth. A rim or depth that
 * breaks a rule in CheckRim throws UsageError before that geometry is computed.
 */
#include "design_cli/offset_design.h"

#include "design_cli/limit_check.h"
#include "design_cli/offset_geometry.h"
#include "dish/dish_compute.h"
#include "entry/limit_text.h"
#include "entry/parameter_tables.h"
#include "options/usage_error.h"
#include "results/results_lines.h"
#include "shell/shell_state.h"

namespace tarvone {

namespace {

// Called once the width has been checked against its own limits, as the bounds on height and depth
// are taken from the width. The first rule broken is the one reported.
void CheckRim(const OffsetDesign& design) {
  const GivenValue& w = design.width;
  const GivenValue& h = design.height;
  const GivenValue& d = design.depth;
  if (h.value < w.value) {
    throw UsageError{h.option + " " + h.shown + " is less than " + w.option + " " + w.shown +
                     ": an offset dish's rim is longest in the plane of the offset, however "
                     "the dish is mounted; give its longest diameter as --height and the "
                     "diameter square to it as --width"};
  }
  // Width over height is the cosine of the offset angle, so a ratio of 2 means 60 degrees. A rim
  // 0.5 m wide may be up to 1 m high, that figure included.
  if (h.value > 2.0L * w.value) {
    throw UsageError{h.option + " " + h.shown + " is more than twice " + w.option + " " + w.shown +
                     " (an offset angle beyond 60 degrees); check the measures"};
  }
  if (d.value <= 0) throw UsageError{d.option + " " + d.shown + " is not above 0 m"};
  // For a width of 1 m the bound is 0.25 m, and a depth equal to it is accepted.
  if (d.value > w.value / 4.0L) {
    throw UsageError{d.option + " " + d.shown + " is more than a quarter of the width, " +
                     LimitShown(w.value / 4.0L) +
                     " m; measure the depth square to the rim plane, at the deepest point"};
  }
}

}  // namespace

DesignReport DesignOffset(const OffsetDesign& design, const CalendarDate& date) {
  ResetProgramState();
  // The dish's frequency and diameter rows, with the width as the diameter.
  CheckWithin(design.frequency, MinLimit[1], MaxLimit[1], kFrequencyWords);
  DishValue[1] = design.frequency.value;
  // EditRow is set to the row just filled before each compute call: 1 for the frequency, 2 for the
  // width.
  EditRow = 1;
  DishComputeValues();
  // Has to wait for the frequency's compute, as the smallest width is 4 wavelengths: at 10 GHz,
  // about 0.12 m.
  KeepLimitAsShown(MinLimit[2]);
  CheckWithin(design.width, MinLimit[2], MaxLimit[2],
              {"the smallest width", "the largest width", " m",
               " at " + LimitShown(DishValue[1]) + " GHz (4 wavelengths)", ""});
  CheckRim(design);
  DishValue[2] = design.width.value;
  EditRow = 2;
  DishComputeValues();

  // The measures are held in metres and the geometry takes millimetres, so a height of 0.9 m goes
  // in as 900.
  const OffsetGeometry g = ComputeOffsetGeometry(
      design.width.value * 1000.0L, design.height.value * 1000.0L, design.depth.value * 1000.0L);
  DesignReport report;
  report.design = "offset";
  report.leadLines = {"   Offset dish from TARVONE.EXE  " + DateText(date), "",
                      " Offset Dish Focal Point", ""};
  ReportSection inputs{"", true, {}};
  auto add = [](ReportSection& s, const char* key, QuantityUnit unit, long double value,
                const char* label, int decimals) {
    s.quantities.push_back(FixedQuantity(key, unit, value, label, decimals));
  };
  using U = QuantityUnit;
  add(inputs, "frequency", U::GHz, DishValue[1], "Antenna frequency", 3);
  add(inputs, "wavelength", U::Metre, Wavelength, "Wavelength", 4);
  add(inputs, "width", U::Metre, design.width.value, "Rim width W", 3);
  add(inputs, "height", U::Metre, design.height.value, "Rim height H", 3);
  add(inputs, "depth", U::Metre, design.depth.value, "Depth square to the rim", 3);
  ReportSection focus{"Focal point, in the plane of the offset.", true, {}};
  add(focus, "focal_distance", U::Millimetre, g.focalMm, "Focal distance", 2);
  add(focus, "offset_angle", U::Degree, g.offsetAngleDeg, "Offset angle", 2);
  add(focus, "rim_centre_from_axis", U::Millimetre, g.rimCentreMm, "Axis to rim centre", 1);
  add(focus, "near_edge_from_axis", U::Millimetre, g.nearEdgeMm, "Axis to near edge", 1);
  add(focus, "far_edge_from_axis", U::Millimetre, g.farEdgeMm, "Axis to far edge", 1);
  add(focus, "parent_diameter", U::Millimetre, g.parentDiameterMm, "Parent dish diameter", 1);
  add(focus, "focus_to_near_edge", U::Millimetre, g.focusToNearMm, "Focus to near edge", 1);
  add(focus, "focus_to_far_edge", U::Millimetre, g.focusToFarMm, "Focus to far edge", 1);
  ReportSection feed{"Feed, seen from the focus.", true, {}};
  add(feed, "near_edge_angle", U::Degree, g.nearAngleDeg, "Near edge from axis", 2);
  add(feed, "far_edge_angle", U::Degree, g.farAngleDeg, "Far edge from axis", 2);
  add(feed, "subtended_angle", U::Degree, g.subtendedDeg, "Angle the feed fills", 2);
  add(feed, "feed_aim_angle", U::Degree, g.aimDeg, "Feed aim from axis", 2);
  add(feed, "equivalent_fd_ratio", U::None, g.equivalentFd, "Equivalent F/D", 3);
  // Gain and beamwidth are read from the dish rows computed with the width as diameter, not from
  // the offset geometry, so height and depth do not affect them.
  add(feed, "gain", U::DecibelIsotropic, DishValue[8], "Gain at 55% efficiency", 2);
  add(feed, "beamwidth", U::Degree, DishValue[7], "Antenna beamwidth", 3);
  report.sections = {inputs, focus, feed};
  return report;
}

}  // namespace tarvone
