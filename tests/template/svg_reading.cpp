/*
 * Picks elements, attributes and path numbers out of SVG text by plain string search, without an
 * XML parser; ElementWithId's result feeds Attribute, whose d value feeds PathCommands.
 */
#include "template/svg_reading.h"

#include <cctype>
#include <cstdlib>

namespace tarvone::testing {

std::string ElementWithId(const std::string& svg, const std::string& id) {
  const std::size_t at = svg.find(" id=\"" + id + "\"");
  if (at == std::string::npos) return {};
  const std::size_t open = svg.rfind('<', at);
  const std::size_t close = svg.find('>', at);
  return svg.substr(open, close - open + 1);
}

std::string Attribute(const std::string& element, const std::string& name) {
  // The leading space keeps d from matching the end of id.
  const std::string key = " " + name + "=\"";
  const std::size_t at = element.find(key);
  if (at == std::string::npos) return {};
  const std::size_t start = at + key.size();
  return element.substr(start, element.find('"', start) - start);
}

long double NumberAttribute(const std::string& element, const std::string& name) {
  // A missing attribute reads as 0, just like a real zero.
  return std::strtold(Attribute(element, name).c_str(), nullptr);
}

std::vector<PathCommand> PathCommands(const std::string& d) {
  // "M10,20L30 40" gives M {10, 20} and L {30, 40}.
  std::vector<PathCommand> commands;
  const char* p = d.c_str();
  while (*p != '\0') {
    if (std::isalpha(static_cast<unsigned char>(*p))) {
      commands.push_back({*p, {}});
      ++p;
      continue;
    }
    char* end = nullptr;
    const long double value = std::strtold(p, &end);
    // No number here, as at a comma: step past it, or the loop would never end.
    if (end == p) {
      ++p;
      continue;
    }
    // Numbers before the first letter have no command and are dropped.
    if (!commands.empty()) commands.back().numbers.push_back(value);
    p = end;
  }
  return commands;
}

}  // namespace tarvone::testing
