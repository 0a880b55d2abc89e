#include "design_cli/offset_report.h"

#include "results/results_lines.h"

namespace tarvone {

DesignReport OffsetReport(const OffsetDesign& offset, const CalendarDate& date) {
  const OffsetGeometry& g = offset.geometry;
  DesignReport report;
  report.design = "offset";
  report.leadLines = {"   Offset dish from TARVONE.EXE  " + DateText(date), "",
                      " Offset Dish Focal Point", ""};
  ReportSection inputs{"", true, {}};
  auto add = [](ReportSection& s, const char* key, QuantityUnit unit, Extended value,
                const char* label, int decimals) {
    s.quantities.push_back(FixedQuantity(key, unit, value, label, decimals));
  };
  using U = QuantityUnit;
  add(inputs, "frequency", U::GHz, offset.frequencyGhz, "Antenna frequency", 3);
  add(inputs, "wavelength", U::Metre, offset.wavelengthM, "Wavelength", 4);
  add(inputs, "width", U::Metre, offset.rimWidthM, "Rim width W", 3);
  add(inputs, "height", U::Metre, offset.rimHeightM, "Rim height H", 3);
  add(inputs, "depth", U::Metre, offset.rimDepthM, "Depth square to the rim", 3);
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
  add(feed, "gain", U::DecibelIsotropic, offset.gainDbi, "Gain at 55% efficiency", 2);
  add(feed, "beamwidth", U::Degree, offset.beamwidthDeg, "Antenna beamwidth", 3);
  report.sections = {inputs, focus, feed};
  return report;
}

}  // namespace tarvone
