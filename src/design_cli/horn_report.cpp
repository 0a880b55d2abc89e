/*
 * Lays a computed horn out as report quantities and as a complete report. HornReport puts the
 * frequency, wavelength and method around the block that HornQuantities builds. The prefix lets a
 * larger report hold the same block without its keys clashing; the horn's own report passes an
 * empty one.
 */
#include "design_cli/horn_report.h"

#include "calc/horn_dimensions.h"
#include "horn/horn_labels.h"
#include "number_text/fixed_text.h"
#include "number_text/format_value.h"
#include "results/results_lines.h"

namespace tarvone {

std::vector<Quantity> HornQuantities(const HornDesign& horn, const std::string& prefix) {
  std::vector<Quantity> q;
  q.push_back(Quantity{prefix + "fd_ratio", QuantityUnit::None, horn.fdRatio,
                       "   N.B. Designed for dish F/D",
                       FixedText(horn.fdRatio, 5, 2, Ties::AwayFromZero), ""});
  q.push_back(Quantity{prefix + "angle", QuantityUnit::Degree, horn.angleDeg,
                       HornDimensionLabel[kHornAngle], FormatValue(horn.angleDeg, 7), " deg"});
  // The order here must match HornDimensionLabel from kDiameterB on, since slot steps through the
  // labels alongside this list. Swapping two rows would print a measure under another one's label,
  // with its key still correct.
  const std::pair<const char*, Extended> dimensions[] = {
      {"diameter_b", horn.diameterBMm},     {"length_b", horn.lengthBMm},
      {"diameter_a", horn.diameterAMm},     {"length_a", horn.lengthAMm},
      {"probe_length", horn.probeLengthMm}, {"probe_position", horn.probePositionMm},
  };
  int slot = kDiameterB;
  for (const auto& [key, mm] : dimensions) {
    // The key and the number are for programs to read, while the label and FormatValue's text are
    // what a person sees.
    q.push_back(Quantity{prefix + key, QuantityUnit::Millimetre, mm, HornDimensionLabel[slot++],
                         FormatValue(mm, 7), " mm"});
  }
  return q;
}

DesignReport HornReport(const HornDesign& horn, const CalendarDate& date) {
  DesignReport report;
  report.design = "horn";
  // The date goes into the heading line only and affects none of the figures.
  report.leadLines = {"   W2IMU Dual mode feed horn design from TARVONE.EXE  " + DateText(date), "",
                      " W2IMU Dual mode feed horn for " + horn.frequencyText, ""};
  report.words.emplace_back("method", horn.scaled ? "scaled" : "formula");
  ReportSection inputs{"", true, {}};
  inputs.quantities.push_back(
      FixedQuantity("frequency", QuantityUnit::GHz, horn.frequencyGhz, "Antenna frequency", 3));
  inputs.quantities.push_back(
      FixedQuantity("wavelength", QuantityUnit::Metre, horn.wavelengthM, "Wavelength", 4));
  report.sections.push_back(inputs);
  report.sections.push_back(ReportSection{"", true, HornQuantities(horn, "")});
  // The screen's labels stay; what each measure is taken from, as the template says it.
  report.sections.push_back(ReportSection{
      "Diameters B and A are inside diameters; lengths B and A are those of the two\r\n"
      "cylinders, the taper between them apart; the probe position is from the end cap.",
      true,
      {}});
  return report;
}

}  // namespace tarvone
