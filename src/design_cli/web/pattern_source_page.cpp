/*
 * Keeps the pattern files chosen on the page in memory, by name, and answers reads from there.
 * KeepPatternFile has to run before ReadPatternSource asks for that name; otherwise the read
 * returns a refusal text and does not throw.
 */
#include <map>
#include <utility>

#include "design_cli/pattern_source.h"

namespace tarvone {

namespace {

std::map<std::string, std::string>& ChosenFiles() {
  static std::map<std::string, std::string> files;
  return files;
}

}  // namespace

PatternSource ReadPatternSource(const std::string& name) {
  PatternSource source;
  const auto found = ChosenFiles().find(name);
  if (found == ChosenFiles().end()) {
    source.refusal = name +
                     " is not a file chosen on this page (the page reads a pattern only from a "
                     "file you choose)";
  } else {
    source.text = found->second;
  }
  return source;
}

void KeepPatternFile(const std::string& name, std::string bytes) {
  // A second file of the same name replaces the first.
  ChosenFiles()[name] = std::move(bytes);
}

}  // namespace tarvone
