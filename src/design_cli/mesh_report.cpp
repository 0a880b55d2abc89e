/*
 * Lays out a finished mesh calculation as a report of one section, computing nothing itself:
 * MeshReport passes each figure through ScreenQuantity, which keeps the number beside its screen
 * text.
 */
#include "design_cli/mesh_report.h"

#include "number_text/format_value.h"
#include "results/results_lines.h"

namespace tarvone {

namespace {

// The label is right-aligned in 24 columns and its trailing space is the gap before the value:
// "Antenna frequency " has 18 characters, so 6 blanks go in front. The unformatted value is stored
// too, so an output can use either.
Quantity ScreenQuantity(const char* key, QuantityUnit unit, Extended value, const char* label,
                        std::uint8_t trim, const char* unitText) {
  return Quantity{key, unit, value, RightAligned(label, 24), FormatValue(value, trim), unitText};
}

}  // namespace

// Rows keep the order in which they are pushed, three inputs and then three results. Inputs pass 1
// as trim, results 7.
DesignReport MeshReport(const MeshDesign& mesh, const CalendarDate& date) {
  DesignReport report;
  report.design = "mesh";
  report.leadLines = {"   Dish mesh leakage from TARVONE.EXE  " + DateText(date), "",
                      " Dish Mesh Leakage Calculator", ""};
  ReportSection s{"", true, {}};
  s.quantities.push_back(ScreenQuantity("frequency", QuantityUnit::GHz, mesh.frequencyGhz,
                                        "Antenna frequency ", 1, " GHz"));
  s.quantities.push_back(ScreenQuantity("wire_diameter", QuantityUnit::Millimetre,
                                        mesh.wireDiameterMm, "Wire diameter ", 1, " mm"));
  s.quantities.push_back(ScreenQuantity("spacing", QuantityUnit::Millimetre, mesh.wireSpacingMm,
                                        "Centre to centre spacing ", 1, " mm"));
  s.quantities.push_back(ScreenQuantity("leakage", QuantityUnit::Decibel, mesh.leakageDb,
                                        "Leakage through mesh ", 7, " dB"));
  s.quantities.push_back(ScreenQuantity("gain_loss", QuantityUnit::Decibel, mesh.gainLossDb,
                                        "Resultant  gain loss ", 7, " dB"));
  s.quantities.push_back(ScreenQuantity("ground_noise", QuantityUnit::Kelvin, mesh.groundNoiseK,
                                        "Ground noise leakage ", 7, " K"));
  report.sections.push_back(s);
  return report;
}

}  // namespace tarvone
