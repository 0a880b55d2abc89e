/*
 * Designs a mesh through the shared tables, entering frequency, spacing and wire in that order.
 * Each limit rests on the value before it: the spacing limits follow from the frequency and the
 * wire limits from the spacing. So the computation runs again after every entry, to renew the
 * limits for the next check and finally the results that the report reads.
 */
#include "design_cli/mesh_design.h"

#include "design_cli/limit_check.h"
#include "entry/format_value.h"
#include "entry/limit_text.h"
#include "entry/parameter_tables.h"
#include "mesh/mesh_compute.h"
#include "results/results_lines.h"
#include "shell/shell_state.h"

namespace tarvone {

namespace {

// The mesh calculator's computation with the wire and spacing limits kept as shown.
void ComputeMesh() {
  // The computation sets the limits afresh, so they have to be brought to their shown form after
  // each run. The check then uses the same figure that its message prints.
  MeshComputeValues();
  for (int slot = 9; slot <= 10; ++slot) {
    KeepLimitAsShown(MaxLimit[slot]);
    KeepLimitAsShown(MinLimit[slot]);
  }
}

Quantity ScreenQuantity(const char* key, QuantityUnit unit, long double value, const char* label,
                        std::uint8_t trim, const char* unitText) {
  return Quantity{key, unit, value, RightAligned(label, 24), FormatValue(value, trim), unitText};
}

}  // namespace

DesignReport DesignMesh(const MeshDesign& design, const CalendarDate& date) {
  ResetProgramState();
  CheckWithin(design.frequency, MinLimit[8], MaxLimit[8], kFrequencyWords);
  MeshValue[4] = design.frequency.value;
  ComputeMesh();
  const std::string at = " at " + LimitShown(MeshValue[4]) + " GHz";
  // These limits are only right after the computation above has seen the frequency. At 10 GHz the
  // wavelength is about 30 mm, so the spacing may run from about 0.6 to 6 mm.
  CheckWithin(design.spacing, MinLimit[10], MaxLimit[10],
              {"the closest spacing", "the widest spacing", " mm", at + " (0.02 wavelengths)",
               at + " (0.2 wavelengths)"});
  MeshValue[6] = design.spacing.value;
  ComputeMesh();
  const std::string forSpacing = " for a spacing of " + LimitShown(MeshValue[6]) + " mm";
  // Needs the limits renewed for the spacing just entered: 6 mm allows a wire from 0.24 to 2 mm.
  CheckWithin(design.wire, MinLimit[9], MaxLimit[9],
              {"the thinnest wire", "the thickest wire", " mm", forSpacing + " (S/25)",
               forSpacing + " (S/3)"});
  MeshValue[5] = design.wire.value;
  // The last run brings the wire into the results; without it they would belong to the wire that
  // was in the table before.
  ComputeMesh();

  DesignReport report;
  report.design = "mesh";
  report.leadLines = {"   Dish mesh leakage from TARVONE.EXE  " + DateText(date), "",
                      " Dish Mesh Leakage Calculator", ""};
  ReportSection s{"", true, {}};
  s.quantities.push_back(ScreenQuantity("frequency", QuantityUnit::GHz, MeshValue[4],
                                        "Antenna frequency ", 1, " GHz"));
  s.quantities.push_back(ScreenQuantity("wire_diameter", QuantityUnit::Millimetre, MeshValue[5],
                                        "Wire diameter ", 1, " mm"));
  s.quantities.push_back(ScreenQuantity("spacing", QuantityUnit::Millimetre, MeshValue[6],
                                        "Centre to centre spacing ", 1, " mm"));
  // The sign is turned for the report, so a stored 30 is given as -30 dB.
  s.quantities.push_back(ScreenQuantity("leakage", QuantityUnit::Decibel, -Mesh.LeakageDb,
                                        "Leakage through mesh ", 7, " dB"));
  s.quantities.push_back(ScreenQuantity("gain_loss", QuantityUnit::Decibel, Mesh.GainLossDb,
                                        "Resultant  gain loss ", 7, " dB"));
  s.quantities.push_back(ScreenQuantity("ground_noise", QuantityUnit::Kelvin, Mesh.GroundNoiseK,
                                        "Ground noise leakage ", 7, " K"));
  report.sections.push_back(s);
  return report;
}

}  // namespace tarvone
