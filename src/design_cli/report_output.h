// A design report as the user asked for it: the text the results file uses (CR LF), one
// JSON object, or CSV (RFC 4180).
#pragma once

#include <string>

#include "design_cli/design_inputs.h"
#include "design_cli/design_report.h"

namespace tarvone {

std::string ReportText(const DesignReport& report, bool inches);
std::string ReportJson(const DesignReport& report, bool inches);
std::string ReportCsv(const DesignReport& report, bool inches);

std::string RenderReport(const DesignReport& report, const OutputChoice& choice);

// A number at full precision: the shortest text that reads back as the same double.
std::string ExactNumberText(Extended value);
// The same text as std::to_chars's shortest form for the double, made through printf, for a
// C++ library that lacks the floating-point to_chars.
std::string ShortestDoubleText(double value);

}  // namespace tarvone
