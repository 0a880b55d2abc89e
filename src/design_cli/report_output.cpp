#include "design_cli/report_output.h"

#include <charconv>

namespace tarvone {

std::string ExactNumberText(long double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value));
  return std::string(buffer, result.ptr);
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
  return ReportText(report, choice.inches);
}

}  // namespace tarvone
