// bw10:DEG, a cos^N feed with N from its -10 dB full beamwidth.
#include "feed/feed_model.h"
#include "feed/feed_models.h"
#include "number_text/fixed_text.h"

namespace tarvone {
namespace {

// Stores the beamwidth before checking it, so a refused value stays in inputs. The returned text
// gives the reason, and is empty for widths from 10 up to but not including 180 degrees.
std::string Parse(const std::string& value, const FeedValueReader& read, FeedInputs& inputs) {
  inputs.beamwidthDeg = read.Ratio(value);
  // The negated test also refuses a NaN, which fails every ordered comparison.
  if (!(inputs.beamwidthDeg >= kLeastBeamwidthDeg)) {
    return "the beamwidth " + FeedNumberText(inputs.beamwidthDeg) +
           " degrees is below the narrowest, 10 degrees";
  }
  if (!(inputs.beamwidthDeg < kBeamwidthBelowDeg)) {
    return "the beamwidth " + FeedNumberText(inputs.beamwidthDeg) +
           " degrees is not under 180 degrees (a cos^N feed has nothing beyond 90 "
           "degrees off its axis, so its -10 dB points are within 90)";
  }
  return "";
}

Feed Make(const FeedInputs& inputs, Extended) {
  // N solves cos^N(half the beamwidth) = 0.1: 90 degrees gives -1 / log10(cos 45) = 6.644. Towards
  // 180 the cosine nears 0 and N with it, hence the upper bound in Parse.
  const Extended n = ExponentForBeamwidth(inputs.beamwidthDeg);
  return {FeedPattern::Cosine(n),
          "power pattern cos^" + FixedText(n, 0, 3, Ties::ToEven) + "(theta), -10 dB at " +
              GeneralFormText(inputs.beamwidthDeg / 2, 6) + " degrees off the axis",
          n,
          {}};
}

}  // namespace

FeedModelEntry BeamwidthFeedEntry() {
  return {.model = FeedModel::Beamwidth,
          .name = "bw10",
          .syntax = "bw10:DEG",
          .help = "N from the -10 dB beamwidth",
          .value = FeedValue::Number,
          .parse = Parse,
          .make = Make,
          .searchesExponent = true};
}

}  // namespace tarvone
