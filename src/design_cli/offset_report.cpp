/*
 * Lays an offset dish that has already been solved out as a DesignReport: title lines, then the
 * rim as measured, the focal geometry, and the feed as seen from the focus. Nothing is computed
 * here; each row pairs a field of the design with its key, unit, label and decimals. The order of
 * the rows and sections is the order the JSON, CSV and page writers walk them in.
 */
#include "design_cli/offset_report.h"

#include "results/results_lines.h"

namespace tarvone {

DesignReport OffsetReport(const OffsetDesign& offset, const CalendarDate& date) {
  const OffsetGeometry& g = offset.geometry;
  DesignReport report;
  // ReportCsv, ReportJson and ShownOf compare this word with "dish"; with any other word they
  // leave out the curve table.
  report.design = "offset";
  report.leadLines = {"   Offset dish from TARVONE.EXE  " + DateText(date), "",
                      " Offset Dish Focal Point", ""};
  // With no heading of its own, this section is shown by ShownOf under the last lead line that
  // isn't blank, "Offset Dish Focal Point".
  ReportSection inputs{"", true, {}};
  using U = QuantityUnit;
  inputs.AddFixed("frequency", U::GHz, offset.frequencyGhz, "Antenna frequency", 3);
  inputs.AddFixed("wavelength", U::Metre, offset.wavelengthM, "Wavelength", 4);
  inputs.AddFixed("width", U::Metre, offset.rimWidthM, "Rim width W", 3);
  inputs.AddFixed("height", U::Metre, offset.rimHeightM, "Rim height H", 3);
  inputs.AddFixed("depth", U::Metre, offset.rimDepthM, "Depth square to the rim", 3);
  ReportSection focus{"Focal point, in the plane of the offset.", true, {}};
  focus.AddFixed("focal_distance", U::Millimetre, g.focalMm, "Focal distance", 2);
  focus.AddFixed("offset_angle", U::Degree, g.offsetAngleDeg, "Offset angle", 2);
  focus.AddFixed("rim_centre_from_axis", U::Millimetre, g.rimCentreMm, "Axis to rim centre", 1);
  focus.AddFixed("near_edge_from_axis", U::Millimetre, g.nearEdgeMm, "Axis to near edge", 1);
  focus.AddFixed("far_edge_from_axis", U::Millimetre, g.farEdgeMm, "Axis to far edge", 1);
  focus.AddFixed("parent_diameter", U::Millimetre, g.parentDiameterMm, "Parent dish diameter", 1);
  focus.AddFixed("focus_to_near_edge", U::Millimetre, g.focusToNearMm, "Focus to near edge", 1);
  focus.AddFixed("focus_to_far_edge", U::Millimetre, g.focusToFarMm, "Focus to far edge", 1);
  focus.AddFixed("deepest_from_rim_centre", U::Millimetre, g.deepestFromCentreMm,
                 "Deepest from rim centre", 1);
  ReportSection feed{"Feed, seen from the focus.", true, {}};
  feed.AddFixed("near_edge_angle", U::Degree, g.nearAngleDeg, "Near edge from axis", 2);
  feed.AddFixed("far_edge_angle", U::Degree, g.farAngleDeg, "Far edge from axis", 2);
  feed.AddFixed("subtended_angle", U::Degree, g.subtendedDeg, "Angle the feed fills", 2);
  feed.AddFixed("feed_aim_angle", U::Degree, g.aimDeg, "Feed aim from axis", 2);
  feed.AddFixed("equivalent_fd_ratio", U::None, g.equivalentFd, "Equivalent F/D", 3);
  feed.AddFixed("gain", U::DecibelIsotropic, offset.gainDbi, "Gain at 55% efficiency", 2);
  feed.AddFixed("beamwidth", U::Degree, offset.beamwidthDeg, "Antenna beamwidth", 3);
  // The sections are copied here, so a row added to one of them after this line would not reach
  // the report.
  report.sections = {inputs, focus, feed};
  return report;
}

}  // namespace tarvone
