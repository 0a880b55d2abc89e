/*
 * Writes a report as CSV in one of two shapes: a dish becomes its curve, one row a point, while
 * other designs become one header row and one row of values. Groups follow as tables of the second
 * shape. In both shapes the header and the values are built under the same conditions, and these
 * must be changed together or the columns shift.
 */
#include "design_cli/csv_row.h"
#include "design_cli/report_output.h"
#include "number_text/inch_text.h"

namespace tarvone {

namespace {

// Every point to the rim, one row each, in the columns of the screen's table.
std::string CurveCsv(const DesignReport& report, bool inches) {
  const char* const names[] = {"vx", "vr", "height", "depth"};
  std::vector<std::string> header;
  for (const char* name : names) header.push_back(std::string(name) + "_mm");
  // The hub column and the inch columns depend on the report and the request; the row loop below
  // repeats both tests in this order.
  if (report.hubRadiusMm) header.push_back("vr_from_hub_mm");
  if (inches) {
    for (const char* name : names) {
      header.push_back(std::string(name) + "_in");
      header.push_back(std::string(name) + "_in_fraction");
    }
  }
  // Then the exact paraboloid at the stated x, beside the table's values.
  for (const char* name : {"x", "vr", "height", "depth"}) {
    header.push_back("paraboloid_" + std::string(name) + "_mm");
  }
  std::string csv = CsvRow(header);
  for (std::size_t i = 0; i < report.curve.size(); ++i) {
    const CurvePoint& p = report.curve[i];
    const Extended columns[] = {p.vx, p.vr, p.height, p.depth};
    std::vector<std::string> row;
    for (Extended mm : columns) row.push_back(ExactNumberText(mm));
    if (report.hubRadiusMm) {
      // A point inside the hub gets an empty cell, so the later columns stay in place. With a hub
      // radius of 100 mm, vx 50 gives an empty cell and vx 100 gives a number.
      row.push_back(p.vx >= *report.hubRadiusMm ? ExactNumberText(p.vr - report.hubEdgeVrMm) : "");
    }
    if (inches) {
      for (Extended mm : columns) {
        // The decimal inches are exact to the number's precision (254 mm gives 10); the next cell
        // has the same length in sixteenths.
        row.push_back(ExactNumberText(mm / 25.4L));
        row.push_back(SixteenthsText(mm));
      }
    }
    // The paraboloid runs parallel to the curve; at() throws if it has fewer points.
    const CurvePoint& exact = report.paraboloid.at(i);
    for (Extended mm : {exact.vx, exact.vr, exact.height, exact.depth}) {
      row.push_back(ExactNumberText(mm));
    }
    csv += CsvRow(row);
  }
  return csv;
}

// One header row and one row of values, so the runs of a script stack up.
std::string ValuesCsv(const std::vector<std::pair<std::string, std::string>>& words,
                      const std::vector<ReportSection>& sections, bool inches) {
  std::vector<std::string> header;
  std::vector<std::string> values;
  for (const auto& [key, word] : words) {
    header.push_back(key);
    values.push_back(word);
  }
  for (const ReportSection& section : sections) {
    for (const Quantity& q : section.quantities) {
      header.push_back(QuantityName(q));
      values.push_back(ExactNumberText(q.value));
      // The header and value for inches are added in the same branch, so only lengths get the
      // second column.
      if (inches && IsLength(q.unit)) {
        header.push_back(q.key + "_in");
        values.push_back(ExactNumberText(InchesOf(q)));
      }
    }
  }
  return CsvRow(header) + CsvRow(values);
}

std::string JoinedNotes(const std::vector<std::string>& notes) {
  std::string joined;
  // Two notes "a" and "b" become "a; b" in one cell; no notes give an empty cell.
  for (const std::string& note : notes) joined += (joined.empty() ? "" : "; ") + note;
  return joined;
}

}  // namespace

std::string ReportCsv(const DesignReport& report, bool inches) {
  // A copy, so that the notes can be added as a last column while the report stays as it was.
  auto words = report.words;
  if (report.notes) words.emplace_back("notes", JoinedNotes(*report.notes));
  // For a dish, the words, notes and sections do not appear here: the curve is the whole table.
  std::string csv = report.design == "dish" ? CurveCsv(report, inches)
                                            : ValuesCsv(words, report.sections, inches);
  // Each group a table of its own after an empty line.
  for (const ReportGroup& group : report.groups) {
    auto groupWords = group.words;
    groupWords.emplace_back("notes", JoinedNotes(group.notes));
    csv += "\r\n" + ValuesCsv(groupWords, {group.section}, inches);
  }
  return csv;
}

}  // namespace tarvone
