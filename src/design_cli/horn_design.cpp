/*
 * Designs the horn through the program's shared tables instead of passing values along. DesignHorn
 * resets the state, enters the frequency, lets EnterHornInputs add the F/D and compute, and then
 * HornQuantities reads the results back out of the same tables. The order matters: a quantity read
 * before the computation would not belong to these inputs.
 */
#include "design_cli/horn_design.h"

#include "design_cli/limit_check.h"
#include "dish/dish_compute.h"
#include "entry/format_value.h"
#include "entry/parameter_tables.h"
#include "horn/horn_compute.h"
#include "horn/horn_labels.h"
#include "results/results_lines.h"
#include "shell/shell_state.h"

namespace tarvone {

namespace {

// Indexed like HornDimension, whose slots are used from 1, hence the empty first entry.
const char* const kDimensionKeys[] = {"",           "angle",    "diameter_b",   "length_b",
                                      "diameter_a", "length_a", "probe_length", "probe_position"};

}  // namespace

void EnterHornInputs(const std::optional<GivenValue>& formulaFd) {
  if (formulaFd) {
    // Checked before anything is stored, so a refused F/D leaves the horn tables as they were.
    CheckWithin(*formulaFd, MinLimit[7], MaxLimit[7],
                {"the smallest F/D", "the largest F/D", "", " of the formula method",
                 " of the formula method"});
    HornScaled = false;
    HornValue[5] = formulaFd->value;
  }
  // Runs for both methods; without a formula F/D it works with the method and ratio already in the
  // tables.
  HornComputeValues();
}

std::vector<Quantity> HornQuantities(const std::string& prefix) {
  std::vector<Quantity> q;
  q.push_back(Quantity{prefix + "fd_ratio", QuantityUnit::None, HornValue[5],
                       "   N.B. Designed for dish F/D", FixedPointText(HornValue[5], 5, 2), ""});
  q.push_back(Quantity{prefix + "angle", QuantityUnit::Degree, HornDimension[1],
                       HornDimensionLabel[1], FormatValue(HornDimension[1], 7), " deg"});
  for (int k = 2; k <= 7; ++k) {
    // Stored in wavelengths; the builder wants millimetres.
    const long double mm = HornDimension[k] * Wavelength * 1000.0L;
    q.push_back(Quantity{prefix + kDimensionKeys[k], QuantityUnit::Millimetre, mm,
                         HornDimensionLabel[k], FormatValue(mm, 7), " mm"});
  }
  return q;
}

DesignReport DesignHorn(const HornDesign& design, const CalendarDate& date) {
  // Clears what an earlier design may have left in the shared tables, and so must come before the
  // limits are read and the frequency is entered.
  ResetProgramState();
  // The horn screen's frequency row: fixed limits of 0.1 to 50 GHz.
  CheckWithin(design.frequency, MinLimit[8], MaxLimit[8], kFrequencyWords);
  HornValue[6] = design.frequency.value;
  EnterHornInputs(design.fd);

  DesignReport report;
  report.design = "horn";
  report.leadLines = {"   W2IMU Dual mode feed horn design from TARVONE.EXE  " + DateText(date), "",
                      " W2IMU Dual mode feed horn for " + FrequencyText, ""};
  report.words.emplace_back("method", design.fd ? "formula" : "scaled");
  ReportSection inputs{"", true, {}};
  inputs.quantities.push_back(
      FixedQuantity("frequency", QuantityUnit::GHz, HornValue[6], "Antenna frequency", 3));
  inputs.quantities.push_back(
      FixedQuantity("wavelength", QuantityUnit::Metre, Wavelength, "Wavelength", 4));
  report.sections.push_back(inputs);
  report.sections.push_back(ReportSection{"", true, HornQuantities("")});
  return report;
}

}  // namespace tarvone
