// pattern:FILE, a measured or simulated pattern read from a table of angles and levels.
#include "feed/feed_model.h"
#include "feed/feed_models.h"

namespace tarvone {
namespace {

std::string Parse(const std::string& value, const FeedValueReader& read, FeedInputs& inputs) {
  // The samples and the flag are stored together, since Make describes the samples by the flag.
  const PatternTable table = read.PatternFile(value);
  inputs.pattern = table.samples;
  inputs.patternTwoPlanes = table.twoPlanes;
  return "";
}

Feed Make(const FeedInputs& inputs, Extended) {
  // The last sample is the widest angle only because ReadPatternTable accepts rising angles alone;
  // back() also needs at least one sample.
  const Extended end = inputs.pattern.back().angleDeg;
  // The flag changes the description only: each sample carries a level for both planes, the same
  // one twice when the table had a single level column.
  Feed feed{FeedPattern::Measured(inputs.pattern),
            std::string("measured pattern, ") +
                (inputs.patternTwoPlanes ? "E- and H-plane" : "one plane for both") +
                ", levels interpolated in dB",
            std::nullopt,
            {}};
  feed.notes.push_back("the pattern is given up to " + GeneralFormText(end, 6) +
                       " degrees; no power is taken beyond");
  return feed;
}

}  // namespace

FeedModelEntry PatternFeedEntry() {
  return {.model = FeedModel::Pattern,
          .name = "pattern",
          .syntax = "pattern:FILE",
          .help = "CSV of angle in degrees, level in dB, optional H-plane level",
          .value = FeedValue::File,
          .parse = Parse,
          .make = Make,
          .measured = true};
}

}  // namespace tarvone
