/*
 * Reads a feed pattern's table line by line and stops at the first fault, returning either the
 * complete samples or a reason with its line number. Each line is split and its numbers read in
 * full before its angle is compared with the sample before it. Checks on the table as a whole come
 * after the last line. Later code can therefore count on rising angles from 0 and a level for both
 * planes in every sample.
 */
#include "feed/pattern_file.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>

#include "number_text/text_table.h"

namespace tarvone {
namespace {

// The fields of a line: between commas where it has one, else between blanks.
std::vector<std::string_view> Fields(std::string_view line) {
  return line.find(',') != std::string_view::npos ? CommaFields(line) : BlankFields(line);
}

// A finite decimal number taking the whole field, or false. Whatever the C library reads
// is taken; a plain decimal is rounded once to the extended format, as on the desktop.
bool ReadNumber(std::string_view field, Extended& value) {
  // strtold on an empty text stops at its end without an error, so an empty field would otherwise
  // pass as 0.
  if (field.empty()) return false;
  const std::string text(field);
  char* end = nullptr;
  // strtold sets errno for a value out of range but never clears it, so an old error would refuse
  // a good number.
  errno = 0;
  const long double read = std::strtold(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno != 0) return false;
  value = IsPlainDecimal(text) ? ReadExtended(text) : Extended(read);
  // strtold also reads words such as inf and nan, which are stopped here.
  return IsFinite(value);
}

}  // namespace

PatternTable ReadPatternTable(std::string_view text) {
  PatternTable table;
  std::size_t columns = 0;
  int number = 0;
  bool headingAllowed = true;
  // Captures number by reference, so it reports the line being read, or 0 where the whole-table
  // checks reset it. The samples are cleared so that no partial pattern goes out with an error.
  const auto refuse = [&table, &number](std::string why) {
    table.samples.clear();
    table.errorLine = number;
    table.error = std::move(why);
    return table;
  };
  TableLines lines(text);
  std::string_view line;
  while (lines.Next(line, number)) {
    const std::vector<std::string_view> fields = Fields(line);
    Extended angle = 0;
    // Only the first line passed on can be a heading, and only if its first field is not a number.
    // From then on such a field is an error.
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
    // The first sample line fixes the column count that later lines must match.
    columns = fields.size();
    PatternSample sample;
    Extended levels[2] = {0, 0};
    if (!ReadNumber(fields[0], angle))
      return refuse("the angle " + QuotedField(fields[0]) + " is not a number");
    for (std::size_t i = 1; i < fields.size(); ++i) {
      if (!ReadNumber(fields[i], levels[i - 1])) {
        return refuse("the level " + QuotedField(fields[i]) + " is not a number");
      }
      if (levels[i - 1] < kLowestPatternLevelDb || levels[i - 1] > kHighestPatternLevelDb) {
        return refuse("the level " + QuotedField(fields[i]) + " dB is outside -300 to 300 dB");
      }
    }
    if (table.samples.empty() && angle != 0) {
      return refuse("the first angle is " + std::string(fields[0]) +
                    " degrees; the pattern must start on the axis, at 0");
    }
    // An equal angle is refused too: after 0 and 5, another 5 stops the reading. With the first
    // angle at 0, this also rules out negative angles.
    if (!table.samples.empty() && !(angle > table.samples.back().angleDeg)) {
      return refuse("the angle " + std::string(fields[0]) +
                    " degrees is not above the one before it; angles must rise");
    }
    if (angle > 180) {
      return refuse("the angle " + std::string(fields[0]) + " degrees is beyond 180");
    }
    sample.angleDeg = angle;
    sample.ePlaneDb = levels[0];
    // A single level serves both planes, so users of the samples need not know how many columns
    // there were.
    sample.hPlaneDb = columns == 3 ? levels[1] : levels[0];
    table.samples.push_back(sample);
  }
  if (table.samples.size() < 2) {
    // No single line is at fault, so the error is given for the table as a whole.
    number = 0;
    return refuse("fewer than two samples; the pattern needs an angle beyond 0");
  }
  if (table.samples.back().angleDeg < kLeastPatternEndDeg) {
    number = 0;
    return refuse("the pattern ends at " + GeneralFormText(table.samples.back().angleDeg, 6) +
                  " degrees; it must reach 3 degrees off the axis, the rim of the longest dish "
                  "(F/D 10)");
  }
  // Every sample line had the same number of columns, so the last count speaks for the table.
  table.twoPlanes = columns == 3;
  return table;
}

}  // namespace tarvone
