/*
 * Lays a design report out as plain text, block by block, with CR LF line ends. ReportText fixes
 * the order: summary and lead lines, a dish's curve rows beyond its file, the sections, a dish's
 * hub and inch tables, then groups and notes. The helpers append to one TextLines, which remembers
 * whether its last line was empty; the blocks after the lead lines ask it for a gap before their
 * first line, so a block left out leaves no stray empty line.
 */
#include "calc/dish_curve.h"
#include "design_cli/report_output.h"
#include "number_text/fixed_text.h"
#include "number_text/format_value.h"
#include "number_text/inch_text.h"

namespace tarvone {

namespace {

class TextLines {
 public:
  void Add(const std::string& line) {
    text_ += line + "\r\n";
    // An empty line passed straight to Add counts too, so a Gap right after the one ReportText
    // puts below the summary adds nothing.
    lastBlank_ = line.empty();
  }
  // One empty line between blocks, never two.
  void Gap() {
    if (!lastBlank_) Add("");
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  bool lastBlank_ = false;
};

void AddQuantities(TextLines& out, const ReportSection& section, bool inches) {
  for (const Quantity& q : section.quantities) {
    // The three parts are joined as they are, so the padding that lines the columns up must
    // already be in them.
    std::string line = q.label + q.shown + q.unitText;
    if (inches && IsLength(q.unit)) line += "  = " + InchesText(q);
    out.Add(line);
  }
}

void AddSections(TextLines& out, const DesignReport& report, bool inches) {
  for (const ReportSection& section : report.sections) {
    if (!section.inText) continue;
    out.Gap();
    if (!section.heading.empty()) out.Add(section.heading);
    AddQuantities(out, section, inches);
  }
}

void AddGroups(TextLines& out, const DesignReport& report, bool inches) {
  for (const ReportGroup& group : report.groups) {
    out.Gap();
    out.Add(group.section.heading);
    for (const std::string& line : group.lines) out.Add(line);
    AddQuantities(out, group.section, inches);
    for (const std::string& note : group.notes) out.Add("Note: " + note);
  }
}

// The rows a results file has no room for, in its own form.
void AddRowsBeyondFile(TextLines& out, const DesignReport& report) {
  if (report.curve.size() <= report.fileCurveRows) return;
  out.Gap();
  out.Add("Rows of the curve beyond the " + std::to_string(report.fileCurveRows) +
          " above, in mm.");
  // With 40 rows in the curve and room for 30, this runs over indexes 30 to 39, the 31st row to
  // the last.
  for (std::size_t i = report.fileCurveRows; i < report.curve.size(); ++i) {
    out.Add(CurveRowText(report.curve[i], report.curveDecimals));
  }
}

void AddHubTable(TextLines& out, const DesignReport& report) {
  if (!report.hubRadiusMm) return;
  out.Gap();
  out.Add("Radius along V R from the hub's edge, in mm.");
  out.Add("   V X  V R from hub");
  // Kept as text because the loop compares what is printed: with a hub radius of 150, a point at
  // 150.001 also shows as 150 and is skipped.
  const std::string edge = FixedText(*report.hubRadiusMm, 6, 0, Ties::AwayFromZero);
  out.Add(edge + FixedText(0, 8, 0, Ties::AwayFromZero));
  for (const CurvePoint& p : report.curve) {
    // A point that shows as the hub's edge (0.001 mm beyond it) is that row again.
    const std::string vx = FixedText(p.vx, 6, 0, Ties::AwayFromZero);
    if (p.vx <= *report.hubRadiusMm || vx == edge) continue;
    out.Add(vx + FixedText(p.vr - report.hubEdgeVrMm, 8, 0, Ties::AwayFromZero));
  }
}

void AddInchTables(TextLines& out, const DesignReport& report) {
  out.Gap();
  out.Add("Lengths above in inches.");
  for (const ReportSection& section : report.sections) {
    // The reverse of the test in AddSections: the sections printed there already carry their
    // inches, so just the lengths of the others are listed here.
    if (section.inText) continue;
    for (const Quantity& q : section.quantities) {
      if (IsLength(q.unit)) out.Add(q.label + " " + InchesText(q));
    }
  }
  out.Gap();
  out.Add("Dimensions of parabolic curve in inches, to 1/16 in.");
  for (int k = 1; k <= 3; ++k) out.Add("  " + CurveHeader[k]);
  for (const CurvePoint& p : report.curve) {
    std::string row;
    for (Extended mm : {p.vx, p.vr, p.height, p.depth}) {
      row += RightAligned(SixteenthsText(mm), 10);
    }
    out.Add(row);
  }
}

}  // namespace

std::string ReportText(const DesignReport& report, bool inches) {
  TextLines out;
  if (!report.summary.lines.empty()) {
    for (const std::string& line : report.summary.lines) out.Add(line);
    out.Add("");
  }
  for (const std::string& line : report.leadLines) out.Add(line);
  if (report.design == "dish") AddRowsBeyondFile(out, report);
  AddSections(out, report, inches);
  if (report.design == "dish") {
    AddHubTable(out, report);
    if (inches) AddInchTables(out, report);
  }
  AddGroups(out, report, inches);
  if (report.notes && !report.notes->empty()) {
    out.Gap();
    for (const std::string& note : *report.notes) out.Add("Note: " + note);
  }
  return out.Text();
}

}  // namespace tarvone
