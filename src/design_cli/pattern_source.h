// Where the bytes of a pattern:NAME come from. The program reads NAME from the file system;
// the design page, from the files its user chose, and never from a file system of its own.
// Either way at most kLargestPatternBytes are taken: a pattern table is a few thousand
// lines, and a larger input (a device, a pipe that never ends) is no pattern.
#pragma once

#include <cstddef>
#include <string>

namespace tarvone {

inline constexpr std::size_t kLargestPatternBytes = std::size_t{4} << 20;

struct PatternSource {
  std::string text;
  std::string refusal;  // empty when read; else why not, naming the file
};

PatternSource ReadPatternSource(const std::string& name);

// The page's side: the bytes of a file the user chose, under its name (a later one of the
// same name replaces it). The program keeps none.
void KeepPatternFile(const std::string& name, std::string bytes);

}  // namespace tarvone
