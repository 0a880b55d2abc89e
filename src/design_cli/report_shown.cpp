/*
 * Prepares a report for a page that does its own layout, as groups of figures and lines plus
 * tables. There are two ways in: ShownOf takes a DesignReport and copies its parts, while
 * ShownOfText has only printed text and recovers the structure from blank lines, runs of blanks
 * and cells that look like numbers. Both fill a ShownReport, which ShownJson turns into JSON. The
 * figures are the rounded texts a user reads, not full values.
 */
#include "design_cli/report_shown.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "dish/curve_table.h"
#include "number_text/fixed_text.h"
#include "number_text/inch_text.h"

namespace tarvone {

namespace {

using Json = nlohmann::ordered_json;

// A paragraph that the text breaks over lines to fit its width, as one line: a page lays it
// out itself.
std::vector<std::string> ParagraphOf(const std::string& text) {
  std::string paragraph;
  std::string line;
  // The loop goes one step past the end, so a last line without a line feed is taken in as well.
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at == text.size() || text[at] == '\n') {
      if (!Trimmed(line).empty()) paragraph += (paragraph.empty() ? "" : " ") + Trimmed(line);
      line.clear();
    } else if (text[at] != '\r') {
      line += text[at];
    }
  }
  // Blank text gives no lines at all, not one empty line.
  if (paragraph.empty()) return {};
  return {paragraph};
}

std::vector<ShownFigure> FiguresOf(const ReportSection& section, bool inches) {
  std::vector<ShownFigure> figures;
  for (const Quantity& q : section.quantities) {
    // An empty inches text means that none was asked for or that the quantity is no length;
    // ShownJson then leaves the key out.
    figures.push_back({Trimmed(q.label), Trimmed(q.shown), Trimmed(q.unitText),
                       inches && IsLength(q.unit) ? InchesText(q) : ""});
  }
  return figures;
}

const std::vector<std::string> kCurveColumns = {"Radius along V X", "Radius along V R",
                                                "Height from XX", "Depth from RR"};

// The curve table to the rim as the text gives it, the results file's rows and those
// beyond them alike.
void AddCurveTables(ShownReport& shown, const DesignReport& report, bool inches) {
  ShownTable mm{"curve", "Dimensions of parabolic curve in mm.", kCurveColumns, {}};
  for (const CurvePoint& p : report.curve) {
    mm.rows.push_back({FixedText(p.vx, 0, 0, Ties::AwayFromZero),
                       FixedText(p.vr, 0, 0, Ties::AwayFromZero),
                       FixedText(p.height, 0, report.curveDecimals, Ties::AwayFromZero),
                       FixedText(p.depth, 0, report.curveDecimals, Ties::AwayFromZero)});
  }
  shown.tables.push_back(mm);
  if (report.hubRadiusMm) {
    ShownTable hub{
        "hub", "Radius along V R from the hub's edge, in mm.", {"V X", "V R from hub"}, {}};
    const std::string edge = FixedText(*report.hubRadiusMm, 0, 0, Ties::AwayFromZero);
    // The hub's edge is the zero of this table, so its row is written directly and need not be a
    // point of the curve.
    hub.rows.push_back({edge, "0"});
    for (const CurvePoint& p : report.curve) {
      // A point that shows as the hub's edge is that row again.
      const std::string vx = FixedText(p.vx, 0, 0, Ties::AwayFromZero);
      // Points inside the hub are dropped, and so is one that rounds to the edge: with a radius of
      // 150.3 mm, a point at 150.4 also shows as 150 and would repeat the first row with another
      // value.
      if (p.vx <= *report.hubRadiusMm || vx == edge) continue;
      hub.rows.push_back({vx, FixedText(p.vr - report.hubEdgeVrMm, 0, 0, Ties::AwayFromZero)});
    }
    shown.tables.push_back(hub);
  }
  if (inches) {
    ShownTable in{
        "curve_in", "Dimensions of parabolic curve in inches, to 1/16 in.", kCurveColumns, {}};
    for (const CurvePoint& p : report.curve) {
      in.rows.push_back({SixteenthsText(p.vx), SixteenthsText(p.vr), SixteenthsText(p.height),
                         SixteenthsText(p.depth)});
    }
    shown.tables.push_back(in);
  }
}

// Words apart by blanks; with wide, only by two blanks or more.
std::vector<std::string> CellsOf(const std::string& line, bool wide) {
  // With wide, "Gain   29.60 dBi" gives "Gain" and "29.60 dBi"; without it, "Gain", "29.60" and
  // "dBi". In wide mode the last blank of a run is followed by a letter, so it joins the next
  // cell, and Trimmed takes it off.
  std::vector<std::string> cells;
  std::string cell;
  for (std::size_t at = 0; at <= line.size(); ++at) {
    const bool gap = at == line.size() ||
                     (line[at] == ' ' && (!wide || (at + 1 < line.size() && line[at + 1] == ' ')));
    if (!gap) {
      cell += line[at];
    } else if (!Trimmed(cell).empty()) {
      cells.push_back(Trimmed(cell));
      cell.clear();
    } else {
      // Drops the blanks gathered so far, so a run of them makes no empty cells.
      cell.clear();
    }
  }
  return cells;
}

bool IsNumberCell(const std::string& cell) {
  if (cell == "inf" || cell == "-inf" || cell == "nan" || cell == "-nan") return true;
  // A loose test of characters, not a parse: "-1.5E-3" passes, "-" fails for want of a digit, and
  // "1296MHz" fails on its letters.
  return !cell.empty() && cell.find_first_not_of("+-.0123456789E") == std::string::npos &&
         cell.find_first_of("0123456789") != std::string::npos;
}

// A row of numbers, the first cell perhaps a name (a feed model's).
bool IsNumberRow(const std::string& line, std::size_t columns) {
  const std::vector<std::string> cells = CellsOf(line, false);
  // Cells are split at single blanks here, so a name of two words in front makes one cell too many
  // and the row is not recognised. One column alone is not enough to make a table.
  if (cells.size() != columns || columns < 2) return false;
  for (std::size_t i = 1; i < cells.size(); ++i) {
    if (!IsNumberCell(cells[i])) return false;
  }
  return true;
}

// "  Gain                        29.60 dBi": a name, two blanks or more, a number and its unit.
bool ReadFigure(const std::string& line, ShownFigure& figure) {
  // The figure is written only when the line fits, so after a false return the caller's object is
  // as before. From "29.60 dBi" the text before the first blank is the number and the rest the
  // unit; a number alone has an empty unit.
  const std::vector<std::string> parts = CellsOf(line, true);
  if (parts.size() != 2) return false;
  const std::size_t blank = parts[1].find(' ');
  const std::string number = parts[1].substr(0, blank);
  if (!IsNumberCell(number)) return false;
  figure = {parts[0], number, blank == std::string::npos ? "" : Trimmed(parts[1].substr(blank)),
            ""};
  return true;
}

// Turns a block of lines into exactly one table or one group. It looks first for a header, a line
// directly above a row of numbers with as many cells as the header has columns, and falls back to
// a group if there is none.
void AddBlock(ShownReport& shown, const std::vector<std::string>& block) {
  for (std::size_t header = 0; header + 1 < block.size(); ++header) {
    const std::vector<std::string> columns = CellsOf(block[header], true);
    if (columns.empty() || !IsNumberRow(block[header + 1], columns.size())) continue;
    // Names of columns, not a figure's name and value.
    const auto numeric = [](const std::string& c) {
      return IsNumberCell(c.substr(0, c.find(' ')));
    };
    // Two figures in a row would otherwise pass as a table: "Gain  29.60 dBi" splits into two
    // columns, and a line "Beamwidth  3.5" below it is a fitting row. The 29.60 in the second
    // column rules it out.
    if (std::any_of(columns.begin() + 1, columns.end(), numeric)) continue;
    ShownTable table;
    // The key is the number of tables before this one: "0", then "1".
    table.key = std::to_string(shown.tables.size());
    for (std::size_t i = 0; i < header; ++i) {
      table.caption += (i ? " " : "") + Trimmed(block[i]);
    }
    table.columns = columns;
    // Everything below the header becomes a row, whatever its number of cells; only the first row
    // was checked.
    for (std::size_t i = header + 1; i < block.size(); ++i)
      table.rows.push_back(CellsOf(block[i], false));
    shown.tables.push_back(table);
    return;
  }
  ShownGroup group;
  ShownFigure figure;
  for (const std::string& line : block) {
    if (line.rfind("Note: ", 0) == 0) {
      group.notes.push_back(line.substr(6));
    } else if (group.heading.empty() && group.lines.empty() && group.figures.empty()) {
      // The first line that isn't a note becomes the heading, even if it would read as a figure,
      // so this test has to come before ReadFigure.
      group.heading = Trimmed(line);
    } else if (ReadFigure(line, figure)) {
      group.figures.push_back(figure);
    } else {
      group.lines.push_back(Trimmed(line));
    }
  }
  shown.groups.push_back(group);
}

}  // namespace

// Splits the text into blocks at blank lines and hands each to AddBlock, so several blank lines
// together end just one block.
ShownReport ShownOfText(const std::string& text) {
  ShownReport shown;
  std::vector<std::string> block;
  std::string line;
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && text[at] != '\n') {
      if (text[at] != '\r') line += text[at];
      continue;
    }
    if (!Trimmed(line).empty()) {
      block.push_back(line);
    } else if (!block.empty()) {
      AddBlock(shown, block);
      block.clear();
    }
    line.clear();
  }
  // Text that doesn't end in a blank line still has its last block waiting here.
  if (!block.empty()) AddBlock(shown, block);
  return shown;
}

std::string Trimmed(const std::string& text) {
  // Only blanks are trimmed; tabs and carriage returns stay, which is why the line loops above
  // drop '\r' themselves.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The order of the pushes is the order on the page: summary, sections, groups, the report's notes,
// and for a dish the curve tables.
ShownReport ShownOf(const DesignReport& report, bool inches) {
  ShownReport shown;
  if (!report.summary.lines.empty()) {
    // The text breaks its sentences to fit its width; a page lays them out itself.
    const auto& lines = report.summary.lines;
    std::string rest;
    // The first summary line serves as the heading and the others are joined into one line of text
    // under it.
    for (std::size_t i = 1; i < lines.size(); ++i) rest += (i > 1 ? " " : "") + Trimmed(lines[i]);
    shown.groups.push_back({lines.front(), {rest}, {}, {}});
  }
  // A report's title names its first section when that has no heading of its own.
  std::string title;
  if (report.design != "dish") {
    for (const std::string& line : report.leadLines) {
      // Each line that isn't blank replaces the one before, so the last one wins: for the offset
      // dish "Offset Dish Focal Point", not the line with the date.
      if (!Trimmed(line).empty()) title = Trimmed(line);
    }
  }
  for (const ReportSection& section : report.sections) {
    // Prose sections use neither the title nor clear it, so it is still there for the first
    // section with figures.
    if (section.quantities.empty()) {
      shown.groups.push_back({"", ParagraphOf(section.heading), {}, {}});
      continue;
    }
    const std::string heading = section.heading.empty() ? title : section.heading;
    shown.groups.push_back({heading, {}, FiguresOf(section, inches), {}});
    // Cleared even when the section had its own heading, so the title can't turn up over a later
    // one.
    title.clear();
  }
  for (const ReportGroup& group : report.groups) {
    shown.groups.push_back(
        {group.section.heading, group.lines, FiguresOf(group.section, inches), group.notes});
  }
  if (report.notes && !report.notes->empty()) shown.groups.push_back({"", {}, {}, *report.notes});
  if (report.design == "dish") AddCurveTables(shown, report, inches);
  return shown;
}

std::string ShownJson(const ShownReport& shown) {
  Json groups = Json::array();
  for (const ShownGroup& g : shown.groups) {
    Json figures = Json::array();
    for (const ShownFigure& f : g.figures) {
      // A braced list whose entries are all pairs starting with a string becomes a JSON object; an
      // entry of another shape would turn the whole list into an array.
      Json figure = {{"name", f.name}, {"value", f.value}, {"unit", f.unit}};
      if (!f.inches.empty()) figure["inches"] = f.inches;
      figures.push_back(figure);
    }
    groups.push_back(
        {{"heading", g.heading}, {"lines", g.lines}, {"figures", figures}, {"notes", g.notes}});
  }
  Json tables = Json::array();
  for (const ShownTable& t : shown.tables) {
    tables.push_back(
        {{"key", t.key}, {"caption", t.caption}, {"columns", t.columns}, {"rows", t.rows}});
  }
  return Json{{"groups", groups}, {"tables", tables}}.dump();
}

}  // namespace tarvone
