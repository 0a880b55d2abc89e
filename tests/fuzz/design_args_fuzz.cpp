// The design subcommands' command line: the input's lines are the arguments (the first
// picks the subcommand by its byte). Any arguments give an output or a refusal with a
// one-line message, never a crash; JSON output parses and has no non-finite number.
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "design_cli/design_command.h"
#include "fuzz/fuzz_target.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckFinite(const nlohmann::json& json) {
  if (json.is_number_float()) Check(std::isfinite(json.get<double>()));
  if (json.is_structured()) {
    for (const auto& item : json) CheckFinite(item);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto& subcommands = tarvone::Subcommands();
  std::vector<std::string> args = {subcommands[data[0] % subcommands.size()].name};
  std::string word;
  for (std::size_t i = 1; i < size && args.size() < 40; ++i) {
    if (data[i] == '\n') {
      args.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  if (!word.empty()) args.push_back(word);

  const tarvone::DesignOutcome outcome = tarvone::ProduceDesignOutput(args);
  if (outcome.status != 0) {
    Check(outcome.status == 2 || outcome.status == 1);
    Check(!outcome.message.empty() && outcome.message.find('\n') == std::string::npos);
    return 0;
  }
  Check(!outcome.text.empty());
  if (outcome.text.front() == '{' || outcome.text.front() == '[') {
    const nlohmann::json json = nlohmann::json::parse(outcome.text, nullptr, false);
    Check(!json.is_discarded());
    CheckFinite(json);
  }
  return 0;
}
