#include "design_cli/feed_request.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "design_cli/given_value.h"
#include "entry/format_value.h"
#include "feed/pattern_file.h"
#include "options/usage_error.h"

namespace tarvone {

namespace {

// A pattern file is a table of a few hundred lines; a larger one is not a pattern.
constexpr std::streamoff kLargestPatternFile = 4 << 20;

const char* const kModels = "cos:N, bw10:DEG, w2imu, can:DIAMETER or pattern:FILE";

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string NumberText(Extended value) {
  std::ostringstream text;
  text << static_cast<double>(value);
  return text.str();
}

PatternTable ReadPatternFile(const std::string& model, const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw UsageError{"--feed " + model + ": cannot read " + path + ": " + std::strerror(errno)};
  }
  std::ostringstream bytes;
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  if (size > kLargestPatternFile) {
    throw UsageError{"--feed " + model + ": " + path + " is larger than 4 MB, not a pattern table"};
  }
  file.seekg(0);
  bytes << file.rdbuf();
  if (!file && !file.eof()) {
    throw UsageError{"--feed " + model + ": cannot read " + path};
  }
  PatternTable table = ReadPatternTable(bytes.str());
  if (!table.error.empty()) {
    const std::string where =
        table.errorLine > 0 ? ", line " + std::to_string(table.errorLine) : "";
    throw UsageError{"--feed " + model + ": " + path + where + ": " + table.error};
  }
  return table;
}

}  // namespace

const std::vector<OptionRow>& FeedOptions() {
  static const std::vector<OptionRow> kOptions = {
      {"--feed", "MODEL",
       "the feed's efficiency budget on this dish: cos:N, bw10:DEG, w2imu, can:DIAMETER or "
       "pattern:FILE"},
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
  const std::size_t colon = model.find(':');
  const std::string name = Lowered(model.substr(0, colon));
  const std::string value = colon == std::string::npos ? "" : model.substr(colon + 1);
  const bool hasValue = colon != std::string::npos;
  const std::string option = "--feed " + name + ":";

  FeedInputs inputs;
  if (name == "cos" && hasValue) {
    inputs.model = FeedModel::Cosine;
    inputs.exponent = ReadGivenText(option, value, ValueKind::Ratio).value;
    if (!(inputs.exponent > 0)) {
      throw UsageError{"--feed " + model + ": N " + NumberText(inputs.exponent) +
                       " is not above 0 (the power pattern cos^N needs N above 0)"};
    }
    // As narrow as bw10 may be, no narrower: far beyond, the taper's integral is lost.
    const Extended most = ExponentForBeamwidth(kLeastBeamwidthDeg);
    if (inputs.exponent > most) {
      throw UsageError{"--feed " + model + ": N " + NumberText(inputs.exponent) + " is above " +
                       FixedPointText(most, 0, 2) +
                       " (a -10 dB beamwidth under 10 degrees, the narrowest)"};
    }
  } else if (name == "bw10" && hasValue) {
    inputs.model = FeedModel::Beamwidth;
    inputs.beamwidthDeg = ReadGivenText(option, value, ValueKind::Ratio).value;
    if (!(inputs.beamwidthDeg >= kLeastBeamwidthDeg)) {
      throw UsageError{"--feed " + model + ": the beamwidth " + NumberText(inputs.beamwidthDeg) +
                       " degrees is below the narrowest, 10 degrees"};
    }
    if (!(inputs.beamwidthDeg < kBeamwidthBelowDeg)) {
      throw UsageError{"--feed " + model + ": the beamwidth " + NumberText(inputs.beamwidthDeg) +
                       " degrees is not under 180 degrees (a cos^N feed has nothing beyond 90 "
                       "degrees off its axis, so its -10 dB points are within 90)"};
    }
  } else if (name == "w2imu" && !hasValue) {
    inputs.model = FeedModel::W2imu;
  } else if (name == "can" && hasValue) {
    inputs.model = FeedModel::OpenWaveguide;
    inputs.canDiameterM = ReadGivenText(option, value, ValueKind::LengthMm).value / 1000;
  } else if (name == "pattern" && hasValue && !value.empty()) {
    inputs.model = FeedModel::Pattern;
    const PatternTable table = ReadPatternFile(model, value);
    inputs.pattern = table.samples;
    inputs.patternTwoPlanes = table.twoPlanes;
  } else {
    throw UsageError{"--feed \"" + model + "\" is not a feed model (" + kModels + ")"};
  }
  if (values.Has("--blockage")) {
    const GivenValue shadow = ReadGivenValue(values, "--blockage", ValueKind::LengthM);
    given[DesignInput::Blockage] = shadow;
    inputs.shadowM = shadow.value;
  }
  return inputs;
}

}  // namespace tarvone
