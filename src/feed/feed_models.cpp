/*
 * Finds entries in the static model table, which outlive the call, and words syntaxes and numbers
 * for messages.
 */
#include "feed/feed_models.h"

#include <sstream>
#include <stdexcept>

namespace tarvone {

const FeedModelEntry* FindFeedModel(std::string_view name) {
  for (const FeedModelEntry& entry : FeedModels()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

const FeedModelEntry& FeedModelOf(FeedModel model) {
  for (const FeedModelEntry& entry : FeedModels()) {
    if (entry.model == model) return entry;
  }
  throw std::logic_error("a feed model without an entry in the table");
}

std::string FeedModelList(bool withFiles) {
  std::vector<std::string_view> syntaxes;
  for (const FeedModelEntry& entry : FeedModels()) {
    if (withFiles || entry.value != FeedValue::File) syntaxes.push_back(entry.syntax);
  }
  std::string list;
  // The syntaxes are filtered first so that the last one kept is known: three read "a, b or c",
  // two "a or b".
  for (std::size_t i = 0; i < syntaxes.size(); ++i) {
    if (i > 0) list += i + 1 == syntaxes.size() ? " or " : ", ";
    list += syntaxes[i];
  }
  return list;
}

std::string FeedNumberText(Extended value) {
  std::ostringstream text;
  // The stream's default keeps six significant digits, so 4.3333333 reads 4.33333.
  text << static_cast<double>(value);
  return text.str();
}

}  // namespace tarvone
