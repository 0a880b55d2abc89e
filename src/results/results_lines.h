// The lines of the results file, from the dish and the horn as last computed. Line ends
// are added by the writer.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc/dish.h"
#include "calc/horn.h"
#include "host/host.h"

namespace tarvone {

// Indexed by the weekday DOS reports, 0 = Sunday (Thursday is "Thr", as results files have always
// named it).
inline const std::array<std::string, 7> DayName = {"Sun ", "Mon ", "Tue ", "Wed ",
                                                   "Thr ", "Fri ", "Sat "};

// Line i (1..9) of the result lines: entry of ResultLabel/ResultUnit and the Trim passed
// to FormatValue.
inline constexpr std::array<int, 10> ResultLineLabel = {0, 2, 3, 9, 6, 7, 1, 5, 4, 8};
inline constexpr std::array<int, 10> ResultLineTrim = {0, 1, 1, 1, 1, 7, 1, 1, 1, 7};

// What the file is made of.
struct ResultsFileValues {
  DishRows rows;
  DishResults results;
  CurveShape curve;
  int curveDecimals = 0;
  Extended hornFdRatio = 0;
  HornDimensions hornDimension{};
  Extended wavelengthM = 0;   // the horn's dimensions are kept in wavelengths
  std::string frequencyText;  // as the horn's title gives it
};

// A file holds at most this many curve rows, the rim row last.
inline constexpr int kMaxFileCurveRows = 51;

// n in decimal, at least two digits: 5 gives 05, 2006 gives 2006.
std::string TwoDigits(int n);

// "Thr 05/01/2006": the weekday, then day/month/year with the year in full.
std::string DateText(const CalendarDate& date);
std::string HeadingLine(const CalendarDate& date);
// Result line i (1..9): the dish part, then the horn part that shares the line.
std::string ResultLine(const ResultsFileValues& values, int i);

// Every line of the file, in order, the curve table's rows to the rim.
std::vector<std::string> ResultsFileLines(const ResultsFileValues& values,
                                          const CalendarDate& date);

}  // namespace tarvone
