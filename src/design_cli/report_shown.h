// A report as its text shows it, for a reader that lays it out itself (the design page):
// each figure with the text's name, digits and unit, in the text's groups, and each table
// cell by cell, described in JSON. The numbers at full precision stay the JSON output's.
#pragma once

#include <string>
#include <vector>

#include "design_cli/design_report.h"

namespace tarvone {

struct ShownFigure {
  std::string name;    // "Focal distance"
  std::string value;   // "0.480", the text's digits
  std::string unit;    // "m", or empty
  std::string inches;  // "18.90 in" for a length with --units in, else empty
};

struct ShownGroup {
  std::string heading;  // may be empty
  std::vector<std::string> lines;
  std::vector<ShownFigure> figures;
  std::vector<std::string> notes;
};

struct ShownTable {
  std::string key;  // "curve", "hub", "curve_in", "rows", "pattern"
  std::string caption;
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

struct ShownReport {
  std::vector<ShownGroup> groups;
  std::vector<ShownTable> tables;
};

ShownReport ShownOf(const DesignReport& report, bool inches);
// A report whose text is blocks of lines between empty lines, read back into its parts: a
// block is a table where a line of column names (apart by two blanks or more) is followed
// by rows of as many numbers (apart by blanks), the lines above it its caption; any other
// block a group: its first line the heading, lines of a name, two blanks or more and a
// number with its unit figures, "Note: " lines notes, the others lines.
ShownReport ShownOfText(const std::string& text);
// {"groups": [{"heading", "lines", "figures": [{"name", "value", "unit", "inches"}],
// "notes"}], "tables": [{"key", "caption", "columns", "rows": [[text, ...]]}]}
std::string ShownJson(const ShownReport& shown);

// Text without the blanks that align it in the text's columns.
std::string Trimmed(const std::string& text);

}  // namespace tarvone
