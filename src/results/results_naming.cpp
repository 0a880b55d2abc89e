/*
 * Builds the names of results files and reads the running number back out of existing ones.
 * NextResultsNumber scans a directory's names through ResultsFileNumber, and ResultsFileName puts
 * the number found after the frequency.
 */
#include "results/results_naming.h"

#include <cctype>

#include "number_text/fixed_text.h"
#include "numeric/extended.h"

namespace tarvone {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// PDA, five characters of the frequency and the point come before the number.
constexpr std::size_t kNumberStart = 9;

}  // namespace

std::string FrequencyPart(Extended ghz) {
  // The cut drops digits without rounding, so 10.361 and 10.368 both give 10_36.
  std::string part = FixedText(ghz, 5, 3, Ties::AwayFromZero).substr(0, 5);
  for (char& c : part) {
    if (c == '.') c = '_';
  }
  return part;
}

int ResultsFileNumber(const std::string& name) {
  // At least one character must follow the ninth, so a bare PDA1_296. counts as 0; PDA1_296.12
  // gives 12.
  if (name.size() <= kNumberStart || !SameIgnoringCase(name.substr(0, 3), "PDA")) return 0;
  long number = 0;
  for (std::size_t i = kNumberStart; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (!std::isdigit(c)) return 0;
    // Anything from 999 up is out of the count; stop growing once past it.
    if (number <= kResultsNumberLimit) number = number * 10 + (c - '0');
  }
  return static_cast<int>(number);
}

int NextResultsNumber(const std::vector<std::string>& names) {
  int highest = 0;
  for (const std::string& name : names) {
    const int number = ResultsFileNumber(name);
    // A file numbered 999 is passed over, so the answer never exceeds 999.
    if (number > highest && number < kResultsNumberLimit) highest = number;
  }
  return highest + 1;
}

std::string ResultsFileName(Extended ghz, int number) {
  return "PDA" + FrequencyPart(ghz) + "." + std::to_string(number);
}

bool NameTaken(const std::string& name, const std::vector<std::string>& names) {
  for (const std::string& other : names) {
    if (SameIgnoringCase(name, other)) return true;
  }
  return false;
}

}  // namespace tarvone
