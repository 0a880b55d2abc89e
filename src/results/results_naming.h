// The name of a new results file: PDA, five characters of the frequency, a point and a
// running number 1..999 shared by all frequencies, so earlier files are never replaced.
#pragma once

#include <string>
#include <vector>

#include "numeric/extended.h"

namespace tarvone {

inline constexpr int kResultsNumberLimit = 999;

// The frequency in GHz with three decimals, at least 5 wide, cut to five characters,
// points made underscores: 1.296 gives 1_296, 10.368 gives 10_36.
std::string FrequencyPart(Extended ghz);

// The number a directory entry carries: names starting with PDA (any case) whose rest
// after the ninth character is a whole number; 0 for every other name.
int ResultsFileNumber(const std::string& name);

// One above the highest number below 999 among the names; 1 when there is none.
int NextResultsNumber(const std::vector<std::string>& names);

std::string ResultsFileName(Extended ghz, int number);

// True when a name equal to this one, ignoring case, is among the names.
bool NameTaken(const std::string& name, const std::vector<std::string>& names);

}  // namespace tarvone
