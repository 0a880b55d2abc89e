/*
 * Renders the shared table of feed models in two ways: as a listing in text, JSON or CSV, and as a
 * wrapped sentence for the help. Both walk the table in its own order, so a model added there
 * shows up in each without a change here.
 */
#include "design_cli/feed_models_list.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "feed/feed_models.h"

namespace tarvone {
namespace {

// The width the subcommands' summaries are wrapped at.
constexpr std::size_t kHelpWidth = 85;

std::string ValueWord(FeedValue value) {
  switch (value) {
    case FeedValue::None:
      return "none";
    case FeedValue::Number:
      return "number";
    case FeedValue::Text:
      return "text";
    case FeedValue::File:
      return "file";
  }
  return "none";
}

// A field with a comma or a quote is wrapped in quotes and its inner quotes are doubled, so a,"b"
// becomes "a,""b""". Other text goes out as it is.
std::string Quoted(std::string_view text) {
  if (text.find_first_of(",\"") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace

std::string FeedModelsListing(OutputFormat format) {
  std::string text;
  switch (format) {
    case OutputFormat::Text: {
      // The helps in one column, two blanks after the longest syntax.
      std::size_t column = 0;
      // The longest syntax has to be known before the first line is written. It also keeps the
      // padding below from going under two, which matters because the sizes are unsigned.
      for (const FeedModelEntry& model : FeedModels())
        column = std::max(column, model.syntax.size());
      for (const FeedModelEntry& model : FeedModels()) {
        const std::string syntax(model.syntax);
        text +=
            syntax + std::string(column + 2 - syntax.size(), ' ') + std::string(model.help) + "\n";
      }
      break;
    }
    case OutputFormat::Json: {
      // The ordered type keeps the keys in the order written here; the plain one would sort them.
      nlohmann::ordered_json list = nlohmann::ordered_json::array();
      for (const FeedModelEntry& model : FeedModels()) {
        list.push_back({{"model", model.name},
                        {"syntax", model.syntax},
                        {"help", model.help},
                        {"value", ValueWord(model.value)},
                        {"needs_frequency", !model.needsFrequency.empty()}});
      }
      text = list.dump(2) + "\n";
      break;
    }
    case OutputFormat::Csv:
      text = "model,syntax,help,value,needs_frequency\r\n";
      for (const FeedModelEntry& model : FeedModels()) {
        text += std::string(model.name) + "," + Quoted(model.syntax) + "," + Quoted(model.help) +
                "," + ValueWord(model.value) + "," +
                (model.needsFrequency.empty() ? "false" : "true") + "\r\n";
      }
      break;
  }
  return text;
}

std::string FeedModelsHelp(const std::string& before) {
  std::string words = before + "Models: ";
  const std::vector<FeedModelEntry>& models = FeedModels();
  for (std::size_t i = 0; i < models.size(); ++i) {
    // The last model is joined by "and", the others by commas: three models read "A, B and C".
    if (i > 0) words += i + 1 == models.size() ? " and " : ", ";
    words += std::string(models[i].syntax) + " (" + std::string(models[i].help) + ")";
  }
  words += ".";
  // Greedy: as many words on a line as fit.
  std::istringstream in(words);
  std::string word, line, text;
  while (in >> word) {
    // The 1 counts the blank before the word. A word longer than the width still gets a line of
    // its own, because an empty line is never broken.
    if (!line.empty() && line.size() + 1 + word.size() > kHelpWidth) {
      text += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  // The last line is returned without a line end, so the caller adds one if it needs it.
  return text + line;
}

}  // namespace tarvone
