// The table of feed models: every entry whole and findable, its syntax saying what its
// value is, and each model read, made and shadowed through its entry alone.
#include "feed/feed_models.h"

#include <gtest/gtest.h>

#include <set>

#include "feed/feed_model.h"

namespace tarvone {
namespace {

TEST(FeedModelsTest, EveryEntryIsWholeAndFoundByItsName) {
  std::set<std::string_view> names;
  std::set<FeedModel> models;
  for (const FeedModelEntry& entry : FeedModels()) {
    SCOPED_TRACE(std::string(entry.name));
    EXPECT_TRUE(names.insert(entry.name).second) << "two entries of one name";
    EXPECT_TRUE(models.insert(entry.model).second) << "two entries of one model";
    EXPECT_FALSE(entry.help.empty());
    ASSERT_NE(entry.make, nullptr);
    // "can:DIAMETER": the name, and a colon and the value's word where one follows.
    EXPECT_EQ(entry.syntax.substr(0, entry.name.size()), entry.name);
    EXPECT_EQ(entry.syntax.size() > entry.name.size(), entry.value != FeedValue::None);
    EXPECT_EQ(entry.parse != nullptr, entry.value != FeedValue::None);
    EXPECT_EQ(FindFeedModel(entry.name), &entry);
    EXPECT_EQ(&FeedModelOf(entry.model), &entry);
  }
  EXPECT_EQ(FindFeedModel("cos:2"), nullptr);
  EXPECT_EQ(FindFeedModel(""), nullptr);
}

TEST(FeedModelsTest, ListsTheSyntaxesAsTheHelpDoes) {
  EXPECT_EQ(FeedModelList(),
            "cos:N, bw10:DEG, w2imu, can:DIAMETER, helix:TURNS[:PITCH], patch:SUBSTRATE or "
            "pattern:FILE");
  EXPECT_EQ(FeedModelList(false),
            "cos:N, bw10:DEG, w2imu, can:DIAMETER, helix:TURNS[:PITCH] or patch:SUBSTRATE");
}

// Numbers as the command line would give them; a file of two samples.
class PlainValues : public FeedValueReader {
 public:
  Extended Ratio(const std::string& text) const override { return std::stold(text); }
  Extended LengthMm(const std::string& text) const override { return std::stold(text); }
  PatternTable PatternFile(const std::string&) const override {
    return ReadPatternTable("0,0\n60,-12\n");
  }
};

struct ReadCase {
  const char* name;
  const char* value;
  const char* error;  // what the parser says, empty when it takes the value
};

TEST(FeedModelsTest, ParsersRefuseWhatIsOutOfTheirRange) {
  const ReadCase cases[] = {
      {"cos", "2", ""},
      {"cos", "0", "N 0 is not above 0 (the power pattern cos^N needs N above 0)"},
      {"cos", "700", "N 700 is above 603.95 (a -10 dB beamwidth under 10 degrees, the narrowest)"},
      {"bw10", "60", ""},
      {"bw10", "9.5", "the beamwidth 9.5 degrees is below the narrowest, 10 degrees"},
      {"can", "24", ""},
      {"pattern", "any.csv", ""},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ":" + c.value);
    const FeedModelEntry* entry = FindFeedModel(c.name);
    ASSERT_NE(entry, nullptr);
    FeedInputs inputs;
    inputs.model = entry->model;
    EXPECT_EQ(entry->parse(c.value, PlainValues(), inputs), c.error);
  }
}

TEST(FeedModelsTest, ShadowsAndFrequencyAsEachModelHasThem) {
  FeedInputs can;
  can.model = FeedModel::OpenWaveguide;
  can.canDiameterM = 0.024L;
  EXPECT_FALSE(FeedModelOf(FeedModel::OpenWaveguide).needsFrequency.empty());
  EXPECT_EQ(ChooseShadow(can, 0.1L, 1).source, "the can's diameter");
  // 24 mm at 9.993 GHz is 0.80 wavelengths: above TE11's 0.586, within ten.
  const Extended wavelength = 299792458.0L / 9.993e9L;
  EXPECT_FALSE(FeedModelOf(FeedModel::OpenWaveguide).limitAt(can, wavelength));
  can.canDiameterM = 0.010L;
  const auto below = FeedModelOf(FeedModel::OpenWaveguide).limitAt(can, wavelength);
  ASSERT_TRUE(below);
  EXPECT_EQ(below->what, "is not above the TE11 cut-off, 0.586 wavelengths across");

  FeedInputs horn;
  horn.model = FeedModel::W2imu;
  int asked = 0;
  const FeedShadow shadow = ChooseShadow(
      horn,
      [&asked] {
        ++asked;
        return Extended{0.08L};
      },
      1);
  EXPECT_EQ(shadow.source, "the horn's diameter");
  EXPECT_EQ(asked, 1);
  // A shadow given is taken as it is: the horn is not asked for.
  horn.shadowM = 0.05L;
  ChooseShadow(
      horn,
      [&asked] {
        ++asked;
        return Extended{0.08L};
      },
      1);
  EXPECT_EQ(asked, 1);

  FeedInputs cosine;
  EXPECT_EQ(ChooseShadow(cosine, 0.08L, 1).source, "none");
  EXPECT_TRUE(FeedModelOf(FeedModel::Cosine).searchesExponent);
  EXPECT_FALSE(FeedModelOf(FeedModel::Pattern).searchesExponent);
}

}  // namespace
}  // namespace tarvone
