// The feeds builders make (tarvone can, helix, patch) through the real executable: the
// published and worked figures to their digits, the limits refused with nothing written,
// and the notes a builder must not miss.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "design_cli/run_json.h"
#include "design_cli/run_tarvone.h"

namespace tarvone::testing {
namespace {

using Json = nlohmann::json;

struct Figure {
  const char* name;
  std::vector<std::string> args;
  const char* pointer;  // into the JSON: "/diameter_mm", "/best_fd/fd_ratio"
  double expected;
  double tolerance;  // half a unit in the figure's last digit
};

void PrintTo(const Figure& figure, std::ostream* os) {
  *os << figure.name;
}

class DesignedFeedFigureTest : public ::testing::TestWithParam<Figure> {};

TEST_P(DesignedFeedFigureTest, MatchesTheWorkedFigure) {
  const Figure& figure = GetParam();
  const Json json = RunJson(figure.args);
  const Json::json_pointer at(figure.pointer);
  ASSERT_TRUE(json.contains(at)) << figure.pointer;
  EXPECT_NEAR(json[at].get<double>(), figure.expected, figure.tolerance) << figure.pointer;
}

const std::vector<std::string> kCan23cm = {"can", "--frequency", "1296MHz"};
const std::vector<std::string> kCan3cm = {"can", "--frequency", "10368MHz"};
const std::vector<std::string> kHelix3 = {"helix", "--frequency", "1296MHz", "--turns", "3"};
const std::vector<std::string> kHelix5 = {"helix", "--frequency", "1296MHz", "--turns", "5"};
const std::vector<std::string> kPatchAir = {"patch", "--frequency", "1296MHz"};
const std::vector<std::string> kPatchFr4 = {"patch", "--frequency", "1296MHz", "--substrate",
                                            "fr4:1.6"};
const std::vector<std::string> kPatchFr4At3cm = {"patch", "--frequency", "10368MHz", "--substrate",
                                                 "fr4:1.6"};

// The can 0.70 wavelengths across (the default): TE11 cut-off 1.8412 / pi, guide
// wavelength lambda / sqrt(1 - (lambda / (1.7063 D))^2), the probe lambda_g / 4 from the
// back and lambda / 4 long, the can 0.75 lambda_g long.
INSTANTIATE_TEST_SUITE_P(
    Can, DesignedFeedFigureTest,
    ::testing::Values(Figure{"d_1296", kCan23cm, "/diameter_mm", 161.92, 0.005},
                      Figure{"guide_1296", kCan23cm, "/guide_wavelength_mm", 423.02, 0.005},
                      Figure{"probe_place_1296", kCan23cm, "/probe_from_back_mm", 105.75, 0.005},
                      Figure{"probe_length_1296", kCan23cm, "/probe_length_mm", 57.83, 0.005},
                      Figure{"length_1296", kCan23cm, "/least_length_mm", 317.26, 0.005},
                      Figure{"te11_wavelengths", With(kCan23cm, {"--diameter", "135.57"}),
                             "/diameter_wavelengths", 0.5861, 0.00005},
                      Figure{"tm01_1296", kCan23cm, "/tm01_cut_off_diameter_mm", 0.7655 * 231.3213,
                             0.02},
                      Figure{"d_10368", kCan3cm, "/diameter_mm", 20.24, 0.005},
                      Figure{"guide_10368", kCan3cm, "/guide_wavelength_mm", 52.88, 0.005},
                      Figure{"probe_place_10368", kCan3cm, "/probe_from_back_mm", 13.22, 0.005},
                      Figure{"probe_length_10368", kCan3cm, "/probe_length_mm", 7.23, 0.005},
                      Figure{"length_10368", kCan3cm, "/least_length_mm", 39.66, 0.005},
                      // Given in mm, the same can.
                      Figure{"d_given", With(kCan3cm, {"--diameter", "20.24mm"}),
                             "/guide_wavelength_mm", 52.88, 0.01}),
    [](const auto& info) { return std::string(info.param.name); });

// Kraus at 13 degrees and C = lambda: HPBW 52 / (C sqrt(N S)), directivity 15 N C^2 S,
// the cos^N of that half-power width and its best F/D.
INSTANTIATE_TEST_SUITE_P(
    Helix, DesignedFeedFigureTest,
    ::testing::Values(Figure{"hpbw_3", kHelix3, "/half_power_beamwidth_deg", 62.48, 0.005},
                      Figure{"gain_3", kHelix3, "/directivity_dbi", 10.17, 0.005},
                      Figure{"cos_3", kHelix3, "/cos_exponent", 4.42, 0.005},
                      Figure{"best_fd_3", kHelix3, "/best_fd/fd_ratio", 0.519, 0.0005},
                      Figure{"hpbw_5", kHelix5, "/half_power_beamwidth_deg", 48.40, 0.005},
                      Figure{"cos_5", kHelix5, "/cos_exponent", 7.54, 0.005},
                      Figure{"best_fd_5", kHelix5, "/best_fd/fd_ratio", 0.651, 0.0005},
                      Figure{"diameter", kHelix3, "/diameter_mm", 73.63, 0.005},
                      Figure{"spacing", kHelix3, "/spacing_mm", 53.40, 0.005},
                      Figure{"length_3", kHelix3, "/axial_length_mm", 160.21, 0.005},
                      Figure{"impedance", kHelix3, "/impedance_ohm", 140, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

// The transmission-line model (Balanis): air 0.04 wavelengths thick, FR4 (er 4.4) 1.6 mm.
INSTANTIATE_TEST_SUITE_P(
    Patch, DesignedFeedFigureTest,
    ::testing::Values(Figure{"air_h", kPatchAir, "/height_mm", 9.25, 0.005},
                      Figure{"air_w", kPatchAir, "/width_mm", 115.66, 0.005},
                      Figure{"air_l", kPatchAir, "/length_mm", 102.84, 0.005},
                      Figure{"fr4_w", kPatchFr4, "/width_mm", 70.39, 0.005},
                      Figure{"fr4_l", kPatchFr4, "/length_mm", 54.90, 0.005},
                      Figure{"fr4_eeff", kPatchFr4, "/effective_permittivity", 4.2069, 0.00005},
                      Figure{"fr4_w_3cm", kPatchFr4At3cm, "/width_mm", 8.80, 0.005},
                      Figure{"fr4_l_3cm", kPatchFr4At3cm, "/length_mm", 6.16, 0.005},
                      Figure{"fr4_eeff_3cm", kPatchFr4At3cm, "/effective_permittivity", 3.6530,
                             0.00005},
                      // er:4.4 is FR4 by its number.
                      Figure{"er_w",
                             {"patch", "--frequency", "1296MHz", "--substrate", "er:4.4:1.6mm"},
                             "/width_mm",
                             70.39,
                             0.005}),
    [](const auto& info) { return std::string(info.param.name); });

// The helix and the patch as --feed models: the pattern the designers give, and each
// one's own shadow, its ground plane (0.75 wavelengths across; W + 6h by L + 6h, 79.99 by
// 64.50 mm, as the circle of its area, 81.05 mm).
const std::vector<std::string> kDish23cm = {"dish", "--band", "23cm", "--diameter",
                                            "3",    "--fd",   "0.5"};
INSTANTIATE_TEST_SUITE_P(
    AsFeedModels, DesignedFeedFigureTest,
    ::testing::Values(
        Figure{"helix_3_best_fd", {"feed", "--feed", "helix:3"}, "/best_fd", 0.519, 0.0005},
        Figure{"helix_5_best_fd", {"feed", "--feed", "helix:5:13"}, "/best_fd", 0.651, 0.0005},
        Figure{"helix_ground_plane", With(kDish23cm, {"--feed", "helix:5"}),
               "/efficiency/shadow_diameter_m", 0.75 * 0.2313213, 1e-6},
        Figure{"patch_ground_plane", With(kDish23cm, {"--feed", "patch:fr4:1.6"}),
               "/efficiency/shadow_diameter_m", 0.08105, 0.00005}),
    [](const auto& info) { return std::string(info.param.name); });

// Each refusal names the option, the value, the limit and why; nothing is printed and no
// template is written, though one was asked for.
struct Refusal {
  const char* name;
  std::vector<std::string> args;
  const char* message;
};

void PrintTo(const Refusal& refusal, std::ostream* os) {
  *os << refusal.name;
}

class DesignedFeedRefusalTest : public ScratchFolderTest,
                                public ::testing::WithParamInterface<Refusal> {};

TEST_P(DesignedFeedRefusalTest, RefusedWithTheLimitAndNothingWritten) {
  const Refusal& refusal = GetParam();
  ExpectRefused(With(refusal.args, {"--template", "feed.pdf"}), refusal.message);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, DesignedFeedRefusalTest,
    ::testing::Values(
        Refusal{"can_below_te11", With(kCan23cm, {"--diameter", "135"}),
                "--diameter 135 mm is not above the TE11 cut-off, 135.57 mm (0.5861 "
                "wavelengths) at 1.296 GHz: no wave travels in a smaller can"},
        Refusal{"can_huge", With(kCan23cm, {"--diameter", "3m"}),
                "--diameter 3m is above 2313.2 mm, 10 wavelengths at 1.296 GHz"},
        Refusal{"can_fd", With(kCan23cm, {"--fd", "0"}), "--fd 0 is outside 0.25 to 1.5"},
        Refusal{"can_frequency",
                {"can", "--frequency", "0"},
                "--frequency 0 GHz is outside 0.1 to 50 GHz"},
        Refusal{"can_connector", With(kCan23cm, {"--connector", "bnc"}),
                "--connector \"bnc\" is not a number"},
        Refusal{"helix_no_turns",
                {"helix", "--frequency", "1296MHz", "--turns", "0"},
                "--turns 0 is outside 1 to 40 turns"},
        Refusal{"helix_500_turns",
                {"helix", "--frequency", "1296MHz", "--turns", "500"},
                "--turns 500 is outside 1 to 40 turns: fewer is no axial-mode helix, and more "
                "beams narrower than any dish's rim asks for"},
        Refusal{"helix_pitch_89", With(kHelix3, {"--pitch", "89"}),
                "--pitch 89 is outside 5 to 25 degrees"},
        Refusal{"helix_circumference", With(kHelix3, {"--circumference", "1.34"}),
                "--circumference 1.34 is outside 0.75 to 1.33 wavelengths: the helix radiates "
                "in its axial mode only between"},
        Refusal{"helix_nan_turns",
                {"helix", "--frequency", "1296MHz", "--turns", "nan"},
                "--turns \"nan\" is not a number"},
        Refusal{"helix_both", With(kHelix3, {"--fd", "0.5"}), "--turns"},
        Refusal{"patch_negative_height", With(kPatchAir, {"--substrate", "fr4:-1"}),
                "--substrate fr4:-1: the height is not above 0 mm"},
        Refusal{"patch_thick", With(kPatchAir, {"--substrate", "air:30"}),
                "--substrate air:30: the height is above 23.13 mm, 0.1 wavelengths at 1.296 "
                "GHz: the transmission-line model holds for thin substrates only"},
        Refusal{"patch_permittivity_below_1", With(kPatchAir, {"--substrate", "er:0.5:1.6"}),
                "--substrate er:0.5:1.6: the permittivity is below 1"},
        Refusal{"patch_unknown", With(kPatchAir, {"--substrate", "teflon"}),
                "--substrate \"teflon\" is not a substrate"},
        Refusal{"feed_helix_no_turns", With(kDish23cm, {"--feed", "helix:0"}),
                "--feed helix:0: the turns are outside 1 to 40"},
        Refusal{"feed_helix_pitch_89", With(kDish23cm, {"--feed", "helix:5:89"}),
                "--feed helix:5:89: the pitch is outside 5 to 25 degrees"},
        Refusal{"feed_patch_permittivity", With(kDish23cm, {"--feed", "patch:er:0.5:1.6"}),
                "--feed patch:er:0.5:1.6 (the substrate's permittivity) is below 1"},
        Refusal{"feed_patch_negative", With(kDish23cm, {"--feed", "patch:fr4:-1"}),
                "--feed patch:fr4:-1 (the substrate's height) is not above 0 mm"}),
    [](const auto& info) { return std::string(info.param.name); });

// The options only a template uses, without one.
TEST(FeedDesigners, TemplateOptionsNeedATemplate) {
  for (const char* option : {"--back-wall", "--paper"}) {
    std::vector<std::string> args = kCan23cm;
    args.push_back(option);
    if (std::string(option) == "--paper") args.push_back("a3");
    const RunResult run = RunTarvone(args);
    EXPECT_EQ(run.status, 2) << option;
    EXPECT_NE(run.err.find(std::string(option) + " needs --template FILE"), std::string::npos)
        << run.err;
  }
}

bool HasNote(const Json& json, const std::string& words) {
  for (const auto& note : json["notes"]) {
    if (note.get<std::string>().find(words) != std::string::npos) return true;
  }
  return false;
}

// What the designer warns of, and only when it applies.
TEST(FeedDesigners, WarnWhereTheModelsWarn) {
  EXPECT_TRUE(HasNote(RunJson(With(kCan23cm, {"--diameter", "180"})), "TM01"));
  EXPECT_FALSE(HasNote(RunJson(kCan23cm), "TM01"));
  EXPECT_TRUE(HasNote(RunJson(kPatchFr4At3cm), "FR4's loss"));
  EXPECT_FALSE(HasNote(RunJson(kPatchFr4), "FR4's loss"));
  EXPECT_FALSE(HasNote(RunJson(kPatchAir), "FR4's loss"));
  EXPECT_TRUE(HasNote(RunJson(With(kHelix5, {"--pitch", "11"})), "outside 12 to 14"));
  EXPECT_FALSE(HasNote(RunJson(kHelix5), "outside 12 to 14"));
  EXPECT_TRUE(HasNote(RunJson(kHelix5), "wind the helix opposite"));
}

// Designed for an F/D: the can is within the TE11-only range and does better there than
// the cans a little larger and smaller (their budget from tarvone feed); for a dish that
// a can above TM01 would suit better, the largest TE11-only can with a note saying so. The
// helix for the F/D that suits 3 turns best has 3 turns.
TEST(FeedDesigners, ForAnFdTheDesignSuitsIt) {
  const Json can = RunJson(With(kCan23cm, {"--fd", "0.28"}));
  const double d = can["diameter_mm"].get<double>();
  EXPECT_GT(can["diameter_wavelengths"].get<double>(), 0.5861);
  EXPECT_LE(can["diameter_wavelengths"].get<double>(), 0.7656);
  const double product = can["at_fd"]["spillover_taper"].get<double>();
  for (const double other : {d - 3, d + 3}) {
    const Json near = RunJson({"feed", "--feed", "can:" + std::to_string(other) + "mm",
                               "--frequency", "1296MHz", "--fd", "0.28"});
    EXPECT_GT(product, near["rows"][0]["product"].get<double>()) << other;
  }
  const Json shallow = RunJson(With(kCan23cm, {"--fd", "0.35"}));
  EXPECT_NEAR(shallow["diameter_wavelengths"].get<double>(), 0.7655, 0.00005);
  EXPECT_TRUE(HasNote(shallow, "the largest TE11-only can"));
  const Json helix = RunJson({"helix", "--frequency", "1296MHz", "--fd", "0.519"});
  EXPECT_EQ(helix["turns"].get<double>(), 3);
}

class DesignedFeedDrawn : public ScratchFolderTest {};

// A dish's view with one of these as its feed draws that feed at the focus, not a mark.
TEST_F(DesignedFeedDrawn, TheFeedIsDrawnAtTheFocus) {
  for (const char* feed : {"can:177mm", "helix:5", "patch:air"}) {
    const std::string name = std::string(feed).substr(0, std::string(feed).find(':')) + ".svg";
    const RunResult run = Run(With(kDish23cm, {"--feed", feed, "--view", name}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(ReadWholeFile(folder_ + "/" + name).find("feed-outline-1"), std::string::npos)
        << feed;
  }
}

}  // namespace
}  // namespace tarvone::testing
