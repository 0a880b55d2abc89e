#include "feed/pattern_file.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>

namespace tarvone {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  if (line.find(',') != std::string_view::npos) {
    std::size_t start = 0;
    while (true) {
      const auto comma = line.find(',', start);
      fields.push_back(Trimmed(line.substr(start, comma - start)));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    return fields;
  }
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t\r", at);
    if (at == std::string_view::npos) break;
    const auto end = line.find_first_of(" \t\r", at);
    fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

// [+-]digits[.digits][(E|e)[+-]digits], with a digit before or after the point.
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
  return i == text.size();
}

// A finite decimal number taking the whole field, or false. Whatever the C library reads
// is taken; a plain decimal is rounded once to the extended format, as on the desktop.
bool ReadNumber(std::string_view field, Extended& value) {
  if (field.empty()) return false;
  const std::string text(field);
  char* end = nullptr;
  errno = 0;
  const long double read = std::strtold(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno != 0) return false;
  value = IsPlainDecimal(text) ? ReadExtended(text) : Extended(read);
  return IsFinite(value);
}

std::string Shown(std::string_view field) {
  if (field.empty()) return "an empty field";
  return "\"" + std::string(field.substr(0, 40)) + "\"";
}

}  // namespace

PatternTable ReadPatternTable(std::string_view text) {
  PatternTable table;
  std::size_t columns = 0;
  int number = 0;
  bool headingAllowed = true;
  const auto refuse = [&table, &number](std::string why) {
    table.samples.clear();
    table.errorLine = number;
    table.error = std::move(why);
    return table;
  };
  // A byte order mark is no part of the first line.
  std::size_t start = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  while (start <= text.size()) {
    auto newline = text.find('\n', start);
    if (newline == std::string_view::npos) newline = text.size();
    const std::string_view line = Trimmed(text.substr(start, newline - start));
    start = newline + 1;
    ++number;
    if (line.empty() || line.front() == '#') continue;

    const std::vector<std::string_view> fields = Fields(line);
    Extended angle = 0;
    if (headingAllowed && !ReadNumber(fields.front(), angle)) {
      headingAllowed = false;  // a heading: the columns' names
      continue;
    }
    headingAllowed = false;
    if (fields.size() < 2 || fields.size() > 3) {
      return refuse(std::to_string(fields.size()) +
                    " columns; an angle and one or two levels in dB are wanted");
    }
    if (columns != 0 && fields.size() != columns) {
      return refuse(std::to_string(fields.size()) + " columns where the lines above have " +
                    std::to_string(columns));
    }
    columns = fields.size();
    PatternSample sample;
    Extended levels[2] = {0, 0};
    if (!ReadNumber(fields[0], angle))
      return refuse("the angle " + Shown(fields[0]) + " is not a number");
    for (std::size_t i = 1; i < fields.size(); ++i) {
      if (!ReadNumber(fields[i], levels[i - 1])) {
        return refuse("the level " + Shown(fields[i]) + " is not a number");
      }
      if (levels[i - 1] < kLowestPatternLevelDb || levels[i - 1] > kHighestPatternLevelDb) {
        return refuse("the level " + Shown(fields[i]) + " dB is outside -300 to 300 dB");
      }
    }
    if (table.samples.empty() && angle != 0) {
      return refuse("the first angle is " + std::string(fields[0]) +
                    " degrees; the pattern must start on the axis, at 0");
    }
    if (!table.samples.empty() && !(angle > table.samples.back().angleDeg)) {
      return refuse("the angle " + std::string(fields[0]) +
                    " degrees is not above the one before it; angles must rise");
    }
    if (angle > 180) {
      return refuse("the angle " + std::string(fields[0]) + " degrees is beyond 180");
    }
    sample.angleDeg = angle;
    sample.ePlaneDb = levels[0];
    sample.hPlaneDb = columns == 3 ? levels[1] : levels[0];
    table.samples.push_back(sample);
  }
  if (table.samples.size() < 2) {
    number = 0;
    return refuse("fewer than two samples; the pattern needs an angle beyond 0");
  }
  if (table.samples.back().angleDeg < kLeastPatternEndDeg) {
    number = 0;
    return refuse("the pattern ends at " + GeneralFormText(table.samples.back().angleDeg, 6) +
                  " degrees; it must reach 3 degrees off the axis, the rim of the longest dish "
                  "(F/D 10)");
  }
  table.twoPlanes = columns == 3;
  return table;
}

}  // namespace tarvone
