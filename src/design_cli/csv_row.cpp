/*
 * Turns a list of fields into one CSV line, escaping each field on its own before the commas go
 * in.
 */
#include "design_cli/csv_row.h"

namespace tarvone {

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    // Inside quotes a quote is doubled: a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string CsvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) row += ",";
    row += CsvField(fields[i]);
  }
  return row + "\r\n";
}

}  // namespace tarvone
