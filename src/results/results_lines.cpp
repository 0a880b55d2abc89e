#include "results/results_lines.h"

#include "dish/curve_table.h"
#include "dish/dish_compute.h"
#include "dish/dish_labels.h"
#include "entry/parameter_tables.h"
#include "horn/horn_compute.h"
#include "horn/horn_labels.h"
#include "number_text/fixed_text.h"
#include "number_text/format_value.h"
#include "numeric/extended.h"

namespace tarvone {

namespace {

std::string HornPart(int i) {
  if (i == 1) {
    return "   N.B. Designed for dish F/D" +
           FixedText(HornValue[kHornFdRatio], 5, 2, Ties::AwayFromZero);
  }
  if (i == 2)
    return HornDimensionLabel[kHornAngle] + FormatValue(HornDimension[kHornAngle], 7) + " deg";
  if (i <= 8) {
    // Stored in wavelengths; the builder wants millimetres.
    const Extended mm = HornDimension[i - 1] * Wavelength * 1000.0L;
    return HornDimensionLabel[i - 1] + FormatValue(mm, 7) + " mm";
  }
  return "";
}

}  // namespace

std::string TwoDigits(int n) {
  std::string text = std::to_string(n);
  return text.size() < 2 ? "0" + text : text;
}

std::string DateText(const CalendarDate& date) {
  return DayName[static_cast<std::size_t>(date.weekday) % 7] + TwoDigits(date.day) + "/" +
         TwoDigits(date.month) + "/" + TwoDigits(date.year);
}

std::string HeadingLine(const CalendarDate& date) {
  return "   Dish antenna design and feed horn design from TARVONE.EXE  " + DateText(date);
}

std::string ResultLine(int i) {
  const int label = ResultLineLabel[i];
  return ResultLabel[label] +
         FormatValue(DishValue[ResultLineSlot[i]], static_cast<std::uint8_t>(ResultLineTrim[i])) +
         ResultUnit[label] + HornPart(i);
}

std::vector<std::string> ResultsFileLines(const CalendarDate& date) {
  std::vector<std::string> lines;
  lines.push_back(HeadingLine(date));
  lines.push_back("");
  lines.push_back(DishTitle + "       W2IMU Dual mode feed horn for " + FrequencyText);
  lines.push_back("");
  for (int i = 1; i <= 9; ++i) lines.push_back(ResultLine(i));
  // Line feed before carriage return: most viewers show an empty line above the text.
  lines.push_back("\n\rDimensions of parabolic curve in mm.");
  for (int k = 1; k <= 3; ++k) lines.push_back("  " + CurveHeader[k]);
  ResetCurveTable();
  for (int row = 0; row < kMaxFileCurveRows; ++row) {
    lines.push_back(NextCurveRow());
    if (CurveStopCount > 2) break;
  }
  return lines;
}

}  // namespace tarvone
