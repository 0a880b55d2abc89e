#include "design_cli/substrate_text.h"

#include <cctype>

#include "design_cli/given_value.h"
#include "options/usage_error.h"

namespace tarvone {

namespace {

constexpr Extended kFr4BoardMm = 1.6L;

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

Substrate ReadSubstrate(const std::string& option, const std::string& text) {
  const std::size_t colon = text.find(':');
  const std::string kind = Lowered(text.substr(0, colon));
  const std::string rest = colon == std::string::npos ? "" : text.substr(colon + 1);
  const bool more = colon != std::string::npos;
  Substrate s;
  const auto height = [&](const std::string& h) {
    return ReadGivenText(option + " " + text + ": the height", h, ValueKind::LengthMm).value;
  };
  if (kind == "air") {
    s.kind = SubstrateKind::Air;
    s.permittivity = 1;
    if (more) s.heightMm = height(rest);
  } else if (kind == "fr4") {
    s.kind = SubstrateKind::Fr4;
    s.permittivity = kFr4Permittivity;
    s.heightMm = more ? height(rest) : kFr4BoardMm;
  } else if (kind == "er" && more && rest.find(':') != std::string::npos) {
    s.kind = SubstrateKind::Other;
    const std::size_t second = rest.find(':');
    s.permittivity = ReadGivenText(option + " " + text + ": the permittivity",
                                   rest.substr(0, second), ValueKind::Ratio)
                         .value;
    s.heightMm = height(rest.substr(second + 1));
  } else {
    throw UsageError{option + " \"" + text + "\" is not a substrate (" + kSubstrateForms + ")"};
  }
  return s;
}

}  // namespace tarvone
