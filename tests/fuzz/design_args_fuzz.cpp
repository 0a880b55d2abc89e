// The design subcommands' command line: the input's lines are the arguments (the first
// picks the subcommand by its byte). Any arguments give an output or a refusal with a
// one-line message, never a crash; no output holds a number that is not finite: no NaN
// or infinity in text or CSV, and in JSON, which writes them as null, no null but the
// one a curve point inside the hub has.
#include <algorithm>
#include <cctype>
#include <cmath>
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

void CheckFinite(const nlohmann::json& json, const std::string& key = "") {
  if (json.is_number_float()) Check(std::isfinite(json.get<double>()));
  if (json.is_null()) Check(key == "vr_from_hub_mm");
  if (json.is_object()) {
    for (const auto& [name, item] : json.items()) CheckFinite(item, name);
  } else if (json.is_array()) {
    for (const auto& item : json) CheckFinite(item);
  }
}

bool IsLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// "nan", "-nan", "inf" or "-inf" as a word of text or a CSV field, in any case.
void CheckNoNonFiniteWord(const std::string& text) {
  std::string lower(text.size(), ' ');
  std::transform(text.begin(), text.end(), lower.begin(), [](char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  });
  for (const char* word : {"nan", "inf"}) {
    for (std::size_t at = lower.find(word); at != std::string::npos;
         at = lower.find(word, at + 1)) {
      const bool before = at > 0 && IsLetter(lower[at - 1]);
      const bool after = at + 3 < lower.size() && IsLetter(lower[at + 3]);
      Check(before || after);
    }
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
  } else {
    CheckNoNonFiniteWord(outcome.text);
  }
  return 0;
}
