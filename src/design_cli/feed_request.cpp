/*
 * Reads the --feed text into feed inputs. The text is split at its first colon, the name is looked
 * up in the table of models, and the entry's own parser reads the value through a reader that
 * knows how to word command-line errors. Each option read is also recorded in the caller's map, so
 * that a later refusal can quote it. Bad input leaves as a thrown UsageError.
 */
#include "design_cli/feed_request.h"

#include <cctype>
#include <sstream>
#include <utility>

#include "design_cli/given_value.h"
#include "design_cli/pattern_source.h"
#include "feed/pattern_file.h"
#include "options/usage_error.h"

namespace tarvone {

namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char can hold.
std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// There are two ways to fail, reading the file and parsing its text. The second adds the path, and
// the line as well when the parser gives one above 0.
PatternTable ReadPatternFile(const std::string& model, const std::string& path) {
  const PatternSource source = ReadPatternSource(path);
  if (!source.refusal.empty()) {
    throw UsageError{"--feed " + model + ": " + source.refusal};
  }
  PatternTable table = ReadPatternTable(source.text);
  if (!table.error.empty()) {
    const std::string where =
        table.errorLine > 0 ? ", line " + std::to_string(table.errorLine) : "";
    throw UsageError{"--feed " + model + ": " + path + where + ": " + table.error};
  }
  return table;
}

// A model's numbers as --feed's part after the colon, its file read whole.
class CommandLineValues : public FeedValueReader {
 public:
  // The model is kept for messages about a pattern file and the option for those about a number.
  CommandLineValues(std::string model, std::string option)
      : model_(std::move(model)), option_(std::move(option)) {}
  Extended Ratio(const std::string& text) const override {
    return ReadGivenText(option_, text, ValueKind::Ratio).value;
  }
  Extended LengthMm(const std::string& text) const override {
    return ReadGivenText(option_, text, ValueKind::LengthMm).value;
  }
  PatternTable PatternFile(const std::string& path) const override {
    return ReadPatternFile(model_, path);
  }

 private:
  std::string model_;
  std::string option_;
};

}  // namespace

const std::vector<OptionRow>& FeedOptions() {
  static const std::vector<OptionRow> kOptions = {
      {"--feed", "MODEL", "the feed's efficiency budget on this dish: " + FeedModelList()},
      {"--blockage", "M",
       "diameter of the feed's shadow in m (default: the horn's for w2imu, the can's for can)"},
  };
  return kOptions;
}

std::optional<FeedInputs> ReadFeedInputs(const OptionValues& values, GivenInputs& given) {
  if (!values.Has("--feed")) {
    if (values.Has("--blockage")) throw UsageError{"--blockage is for a --feed; none was given"};
    return std::nullopt;
  }
  const std::string model = values.Text("--feed");
  given[DesignInput::Feed] = GivenValue{"--feed", model, 0};
  // Only the name is lowered, so COS:2 gives "cos" and "2" while a file path keeps its case. Since
  // only the first colon splits, a path may hold colons of its own.
  const std::size_t colon = model.find(':');
  const std::string name = Lowered(model.substr(0, colon));
  const std::string value = colon == std::string::npos ? "" : model.substr(colon + 1);
  const bool hasValue = colon != std::string::npos;
  const std::string option = "--feed " + name + ":";

  const FeedModelEntry* entry = FindFeedModel(name);
  // A model without a value must come without a colon, and the others need one. An empty file name
  // is refused here, but an empty number passes and is left to the entry's parser.
  const bool fits =
      entry && (entry->value == FeedValue::None
                    ? !hasValue
                    : hasValue && (entry->value != FeedValue::File || !value.empty()));
  if (!fits) {
    throw UsageError{"--feed \"" + model + "\" is not a feed model (" + FeedModelList() + ")"};
  }
  FeedInputs inputs;
  inputs.model = entry->model;
  if (entry->parse) {
    // The reader is a temporary that lives until the end of this statement, so a parser must not
    // keep a reference to it.
    const std::string error = entry->parse(value, CommandLineValues(model, option), inputs);
    if (!error.empty()) throw UsageError{"--feed " + model + ": " + error};
  }
  // Read after the model's parser, so a given shadow replaces anything the parser put in that
  // field.
  if (values.Has("--blockage")) {
    const GivenValue shadow = ReadGivenValue(values, "--blockage", ValueKind::LengthM);
    given[DesignInput::Blockage] = shadow;
    inputs.shadowM = shadow.value;
  }
  return inputs;
}

}  // namespace tarvone
