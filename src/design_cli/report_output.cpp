/*
 * Turns numbers into their shortest exact text and sends a report to the writer for the chosen
 * format. ExactNumberText uses the library's to_chars where it exists and otherwise
 * ShortestDoubleText, which gets the digits from printf and then builds both the fixed and the
 * scientific form to choose between them.
 */
#include "design_cli/report_output.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <version>

namespace tarvone {

std::string ShortestDoubleText(double value) {
  // Zero compares equal to -0, so the sign has to be asked for separately.
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  // The fewest significant digits that read back as the value (correctly rounded by printf).
  char buffer[40];
  // If no count up to 16 reads back, the loop ends at 17, which is enough for any double; the text
  // is then made again with the final count.
  int digits = 1;
  for (; digits < 17; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    if (std::strtod(buffer, nullptr) == value) break;
  }
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
  const std::string sci = buffer;  // [-]d[.ddd]e(+|-)XX
  const std::size_t e = sci.find('e');
  const int exponent = std::atoi(sci.c_str() + e + 1);
  const bool negative = sci[0] == '-';
  // The digits without sign or point: 1234.5 is 1.2345e+03, so this holds 12345, with exponent 3.
  std::string significant;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
    if (sci[i] != '.') significant += sci[i];
  }
  while (significant.size() > 1 && significant.back() == '0') significant.pop_back();
  const int n = static_cast<int>(significant.size());
  std::string scientific = significant.substr(0, 1);
  if (n > 1) scientific += "." + significant.substr(1);
  scientific +=
      sci.substr(e, 2) + (std::abs(exponent) < 10 ? "0" : "") + std::to_string(std::abs(exponent));
  std::string fixed;
  // Where the point falls: 1500 has digits 15 and exponent 3, so two zeros are added; 1234.5 is
  // split after 4 digits; 0.0123 has exponent -2, so one zero goes between the point and 123.
  if (exponent >= n - 1) {
    fixed = significant + std::string(static_cast<std::size_t>(exponent - n + 1), '0');
  } else if (exponent >= 0) {
    fixed = significant.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
            significant.substr(static_cast<std::size_t>(exponent + 1));
  } else {
    fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + significant;
  }
  // The shorter of the two, fixed on a tie, as std::to_chars writes them; a whole number in
  // fixed form with all its digits, as it is exactly.
  if (scientific.size() < fixed.size()) return (negative ? "-" : "") + scientific;
  // Digits padded with zeros may differ from the double's exact whole value, so printf writes it
  // in full, sign included.
  if (exponent >= n) {
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
  }
  return (negative ? "-" : "") + fixed;
}

std::string ExactNumberText(Extended value) {
#if defined(__cpp_lib_to_chars)
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value));
  // to_chars writes no terminating null, so the end pointer sets the length.
  return std::string(buffer, result.ptr);
#else
  // A C++ library without the floating-point to_chars (emscripten's).
  return ShortestDoubleText(static_cast<double>(value));
#endif
}

std::string RenderReport(const DesignReport& report, const OutputChoice& choice) {
  switch (choice.format) {
    case OutputFormat::Json:
      return ReportJson(report, choice.inches);
    case OutputFormat::Csv:
      return ReportCsv(report, choice.inches);
    case OutputFormat::Text:
      break;
  }
  // Text leaves the switch by its break, so a format outside the three cases would end here too.
  return ReportText(report, choice.inches);
}

}  // namespace tarvone
