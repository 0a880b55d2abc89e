// The one table of feed models: for each, the name --feed begins with, its syntax and help
// line, how its text is read, the pattern it makes, the shadow it casts of its own and
// whether it needs the frequency. The command line, its help, the manual's check and the
// design page (through `tarvone feed --models`) all read this table.
//
// A new model is an entry here (its FeedModel, the inputs it reads, its entry function in
// FeedModels()) and a file of its own, feed/NAME_feed.cpp, that defines that function:
// how its text is read, the pattern it makes (a FeedPattern: cos^N, an open waveguide,
// samples, or a kind of its own in feed/feed_pattern.h), its shadow and its limits; then
// its test. The help, --models, the manual's check and the design page follow the table.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "feed/feed_pattern.h"
#include "feed/patch_line_model.h"
#include "feed/pattern_file.h"

namespace tarvone {

enum class FeedModel { Cosine, Beamwidth, W2imu, OpenWaveguide, Pattern, Helix, Patch };

struct FeedInputs {
  FeedModel model = FeedModel::Cosine;
  Extended exponent = 2;               // cos: N of the power pattern cos^N
  Extended beamwidthDeg = 0;           // bw10: the -10 dB full beamwidth
  Extended canDiameterM = 0;           // can: the inside diameter
  std::vector<PatternSample> pattern;  // pattern: from 0 degrees, rising
  bool patternTwoPlanes = false;
  Extended helixTurns = 0;          // helix: the turns, one wavelength round
  Extended helixPitchDeg = 13;      // helix: the pitch angle
  Substrate patchSubstrate;         // patch: what it stands on over its ground plane
  std::optional<Extended> shadowM;  // --blockage; none: the model's own
};

struct Feed {
  FeedPattern pattern;
  std::string description;           // "power pattern cos^4.33(theta), the W2IMU horn as published"
  std::optional<Extended> exponent;  // the N of a cos^N model
  std::vector<std::string> notes;    // what the user should know: the pattern's end, TM01
};

struct FeedShadow {
  Extended diameterM = 0;  // 0 for none
  std::string source;      // "given", "the can's diameter", "the horn's diameter", "none"
};

// A model set as it suits one dish best, for putting the models side by side on it: the
// text --feed takes for it, the inputs that text reads to, and a note where a limit kept
// it from the dish's best.
struct FeedChoice {
  std::string text;  // "cos:2.11", "w2imu", "can:177.0mm"
  FeedInputs inputs;
  std::string note;
};

// What follows the model's name: nothing (w2imu), a number (cos:2, can:24mm), words of
// its own (patch:fr4:1.6) or a file.
enum class FeedValue { None, Number, Text, File };

// The numbers and files of a model's text, read as the rest of the command line reads
// them; each throws the command line's own error, naming the option, when it cannot.
class FeedValueReader {
 public:
  virtual ~FeedValueReader() = default;
  virtual Extended Ratio(const std::string& text) const = 0;     // a plain number
  virtual Extended LengthMm(const std::string& text) const = 0;  // mm, or with a unit
  virtual PatternTable PatternFile(const std::string& path) const = 0;
};

// A model's limit at the frequency: "is not above the TE11 cut-off, ...", then why.
struct FeedLimit {
  std::string what;
  std::string why;
};

struct FeedModelEntry {
  FeedModel model = FeedModel::Cosine;
  std::string_view name = {};    // "can"
  std::string_view syntax = {};  // "can:DIAMETER"
  std::string_view help = {};    // "open round waveguide, TE11"
  FeedValue value = FeedValue::None;
  // Reads the text after the colon into inputs (whose model is set already): what is
  // wrong with it, or empty when it is taken. Null for a model that takes no value.
  std::string (*parse)(const std::string& value, const FeedValueReader& read,
                       FeedInputs& inputs) = nullptr;
  // The pattern and what it was taken to be, at this wavelength (0 when unknown, for a
  // model that does not need one).
  Feed (*make)(const FeedInputs& inputs, Extended wavelengthM) = nullptr;
  // The shadow the feed casts of its own; hornM gives the diameter of the dish's W2IMU
  // horn, 0 when unknown, and is asked only by a model whose shadow it is; wavelengthM is
  // 0 when unknown (a ground plane sized in wavelengths casts none then). Null: none.
  std::optional<FeedShadow> (*ownShadow)(const FeedInputs& inputs,
                                         const std::function<Extended()>& hornM,
                                         Extended wavelengthM) = nullptr;
  // Why the model needs the frequency ("the can's pattern is set by ..."); empty: it
  // does not.
  std::string_view needsFrequency = {};
  // Its limits at this wavelength, none when within them. Null: it has none.
  std::optional<FeedLimit> (*limitAt)(const FeedInputs& inputs, Extended wavelengthM) = nullptr;
  // A cos^N of its own N: the best N for the dish is searched beside the best F/D.
  bool searchesExponent = false;
  // Samples that end where the data does: the default F/D rows begin where the rim is
  // within them.
  bool measured = false;
  // The model as it suits a dish of this F/D best at this wavelength (tarvone noise
  // --compare-feeds lists every model that has one). Null: nothing to choose, as for a
  // measured pattern, or the family another model already puts forward (bw10 is cos).
  FeedChoice (*bestForDish)(Extended fdRatio, Extended wavelengthM) = nullptr;
};

// Each model's entry, defined in the model's own file.
FeedModelEntry CosineFeedEntry();
FeedModelEntry BeamwidthFeedEntry();
FeedModelEntry W2imuFeedEntry();
FeedModelEntry CanFeedEntry();
FeedModelEntry PatternFeedEntry();
FeedModelEntry HelixFeedEntry();
FeedModelEntry PatchFeedEntry();

// Every model, in the order the help lists them.
inline const std::vector<FeedModelEntry>& FeedModels() {
  static const std::vector<FeedModelEntry> kModels = {
      CosineFeedEntry(), BeamwidthFeedEntry(), W2imuFeedEntry(),   CanFeedEntry(),
      HelixFeedEntry(),  PatchFeedEntry(),     PatternFeedEntry(),
  };
  return kModels;
}

// The model of this name (already lowered), none when there is none.
const FeedModelEntry* FindFeedModel(std::string_view name);
const FeedModelEntry& FeedModelOf(FeedModel model);
// "cos:N, bw10:DEG, w2imu, can:DIAMETER or pattern:FILE": the syntaxes, those that read
// a file left out when withFiles is false.
std::string FeedModelList(bool withFiles = true);
// A number in a model's message, as a double prints it: 0.5, 1e+06.
std::string FeedNumberText(Extended value);

}  // namespace tarvone
