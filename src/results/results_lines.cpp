/*
 * Turns the computed dish and horn values into the text of the results file, one string per line.
 * ResultsFileLines sets the order: dated heading, title, the nine numbered result lines, then the
 * curve table. Each result line joins a dish label, value and unit to the horn entry chosen by the
 * same number.
 */
#include "results/results_lines.h"

#include "dish/curve_table.h"
#include "dish/dish_labels.h"
#include "horn/horn_labels.h"
#include "number_text/fixed_text.h"
#include "number_text/format_value.h"
#include "numeric/extended.h"

namespace tarvone {

namespace {

std::string HornPart(const ResultsFileValues& v, int i) {
  if (i == 1) {
    return "   N.B. Designed for dish F/D" + FixedText(v.hornFdRatio, 5, 2, Ties::AwayFromZero);
  }
  if (i == 2) {
    return HornDimensionLabel[kHornAngle] + FormatValue(v.hornDimension[kHornAngle], 7) + " deg";
  }
  if (i <= 8) {
    // Stored in wavelengths; the builder wants millimetres.
    const Extended mm = v.hornDimension[static_cast<std::size_t>(i - 1)] * v.wavelengthM * 1000.0L;
    return HornDimensionLabel[i - 1] + FormatValue(mm, 7) + " mm";
  }
  return "";
}

// The dish's value on result line i.
Extended LineValue(const ResultsFileValues& v, int i) {
  // These cases must keep step with ResultLineLabel and ResultLineTrim, which pick the label, unit
  // and trim by the same i; reordering one alone prints values under the wrong label.
  switch (i) {
    case 1:
      return v.rows.diameterM;
    case 2:
      return v.rows.focalDistanceM;
    case 3:
      return v.rows.fdRatio;
    case 4:
      return v.results.feedBeamwidthDeg;
    case 5:
      return v.results.rimTaperDb;
    case 6:
      return v.rows.frequencyGhz;
    case 7:
      return v.results.gainDbi;
    case 8:
      return v.results.beamwidthDeg;
    default:
      return v.results.meshHoleMm;
  }
}

}  // namespace

std::string TwoDigits(int n) {
  std::string text = std::to_string(n);
  return text.size() < 2 ? "0" + text : text;
}

std::string DateText(const CalendarDate& date) {
  // The remainder keeps the index within the seven names: a weekday of 7 would read as Sunday.
  return DayName[static_cast<std::size_t>(date.weekday) % 7] + TwoDigits(date.day) + "/" +
         TwoDigits(date.month) + "/" + TwoDigits(date.year);
}

std::string HeadingLine(const CalendarDate& date) {
  return "   Dish antenna design and feed horn design from TARVONE.EXE  " + DateText(date);
}

std::string ResultLine(const ResultsFileValues& values, int i) {
  const int label = ResultLineLabel[i];
  return ResultLabel[label] +
         FormatValue(LineValue(values, i), static_cast<std::uint8_t>(ResultLineTrim[i])) +
         ResultUnit[label] + HornPart(values, i);
}

std::vector<std::string> ResultsFileLines(const ResultsFileValues& values,
                                          const CalendarDate& date) {
  std::vector<std::string> lines;
  lines.push_back(HeadingLine(date));
  lines.push_back("");
  lines.push_back(DishTitle + "       W2IMU Dual mode feed horn for " + values.frequencyText);
  lines.push_back("");
  // Starts at 1 because entry 0 of the label and trim tables is only a filler.
  for (int i = 1; i <= 9; ++i) lines.push_back(ResultLine(values, i));
  // Line feed before carriage return: most viewers show an empty line above the text.
  lines.push_back("\n\rDimensions of parabolic curve in mm.");
  for (int k = 1; k <= 3; ++k) lines.push_back("  " + CurveHeader[k]);
  for (const CurvePoint& point : CurveToRim(values.curve, kMaxFileCurveRows)) {
    lines.push_back(CurveRowText(point, values.curveDecimals));
  }
  return lines;
}

}  // namespace tarvone
