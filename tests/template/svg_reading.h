// Reading back the few things the template tests look for in an SVG document: an
// element by its id, an attribute, and a path's commands with their numbers.
#pragma once

#include <string>
#include <vector>

namespace tarvone::testing {

// The text of the element with id="id" (from '<' to '>'), or empty.
std::string ElementWithId(const std::string& svg, const std::string& id);
// The attribute's value in an element's text, or empty.
std::string Attribute(const std::string& element, const std::string& name);
long double NumberAttribute(const std::string& element, const std::string& name);

struct PathCommand {
  char letter;  // M, L, A or Z
  std::vector<long double> numbers;
};
std::vector<PathCommand> PathCommands(const std::string& d);

}  // namespace tarvone::testing
