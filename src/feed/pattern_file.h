// A measured or simulated feed pattern as a table: one line per angle, the angle in
// degrees off the axis and the level in dB, with an optional second level for the
// H-plane (the E-plane first). Columns are split at commas, or at blanks on a line
// without commas; blank lines, lines starting with '#' and one heading line before the
// first sample are passed over, and so is a UTF-8 byte order mark at the start. The
// angles start at 0, rise, and end between 3 degrees (the rim of the longest dish the
// budget takes) and 180; the levels are within -300 to 300 dB.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "feed/feed_pattern.h"

namespace tarvone {

inline constexpr Extended kLowestPatternLevelDb = -300;
inline constexpr Extended kHighestPatternLevelDb = 300;
inline constexpr Extended kLeastPatternEndDeg = 3;

struct PatternTable {
  std::vector<PatternSample> samples;
  bool twoPlanes = false;
  std::string error;  // empty: read; else why, in a few words
  int errorLine = 0;  // the line refused, from 1; 0 for the table as a whole
};

PatternTable ReadPatternTable(std::string_view text);

}  // namespace tarvone
