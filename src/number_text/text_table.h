// A small table typed as text (a measured pattern, a dish's measurements): its lines, each
// line's fields and the fields' decimal numbers, and a field as an error message quotes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvone {

// The lines of a table that hold something, each trimmed of blanks: empty lines and lines
// starting with '#' are passed over, and a byte order mark before the first line is nothing.
class TableLines {
 public:
  explicit TableLines(std::string_view text);
  // The next line that holds something and its 1-based number in the text; false at the end.
  bool Next(std::string_view& line, int& number);

 private:
  std::string_view text_;
  std::size_t start_ = 0;
  int number_ = 0;
};

// The text without leading and trailing blanks (spaces, tabs, carriage returns).
std::string_view TrimmedText(std::string_view text);

// The fields between commas, each trimmed; a line without a comma is one field.
std::vector<std::string_view> CommaFields(std::string_view line);

// The fields between runs of blanks.
std::vector<std::string_view> BlankFields(std::string_view line);

// [+-]digits[.digits][(E|e)[+-]digits], with a digit before or after the point.
bool IsPlainDecimal(std::string_view text);

// The field as an error message names it: in quotes, at most 40 characters (then "..."),
// control characters shown as '?'; an empty field is "an empty field".
std::string QuotedField(std::string_view field);

}  // namespace tarvone
