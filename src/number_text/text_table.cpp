/*
 * Cuts typed text into lines and fields without copying: TableLines hands out trimmed lines, which
 * CommaFields or BlankFields can split further. These pieces are views, so the original text must
 * outlive them. IsPlainDecimal checks a field's form without converting it, and QuotedField makes
 * an owned copy for messages.
 */
#include "number_text/text_table.h"

namespace tarvone {

namespace {

constexpr std::string_view kBlanks = " \t\r";

}  // namespace

TableLines::TableLines(std::string_view text) : text_(text) {
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") start_ = 3;
}

bool TableLines::Next(std::string_view& line, int& number) {
  // At start_ equal to the size one last empty line is read and skipped; start_ then passes the
  // size and the loop ends.
  while (start_ <= text_.size()) {
    auto newline = text_.find('\n', start_);
    if (newline == std::string_view::npos) newline = text_.size();
    line = TrimmedText(text_.substr(start_, newline - start_));
    start_ = newline + 1;
    ++number_;
    if (line.empty() || line.front() == '#') continue;
    number = number_;
    return true;
  }
  return false;
}

std::string_view TrimmedText(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

std::vector<std::string_view> CommaFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const auto comma = line.find(',', start);
    // Without another comma the length is a huge count, which substr cuts at the line's end;
    // "a,,b" keeps its empty middle field.
    fields.push_back(TrimmedText(line.substr(start, comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return fields;
}

std::vector<std::string_view> BlankFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(kBlanks, at);
    if (at == std::string_view::npos) break;
    const auto end = line.find_first_of(kBlanks, at);
    fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

bool IsPlainDecimal(std::string_view text) {
  std::size_t i = 0;
  const auto digits = [&text, &i] {
    const std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - from;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t count = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    count += digits();
  }
  if (count == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  // Anything left over fails the text, as in "1.5x".
  return i == text.size();
}

std::string QuotedField(std::string_view field) {
  if (field.empty()) return "an empty field";
  std::string shown(field.substr(0, 40));
  for (char& c : shown) {
    // Without the cast, bytes from 0x80 up would compare as negative where char is signed and turn
    // into '?'.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return "\"" + shown + (field.size() > 40 ? "...\"" : "\"");
}

}  // namespace tarvone
