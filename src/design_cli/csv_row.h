// A row of a CSV file as RFC 4180 writes it: fields between commas, quoted only where a
// field holds a comma, a quote or a line break, the row ended by CR LF.
#pragma once

#include <string>
#include <vector>

namespace tarvone {

std::string CsvField(const std::string& text);
std::string CsvRow(const std::vector<std::string>& fields);

}  // namespace tarvone
