// Published and worked figures, read back from the JSON the real executable writes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "design_cli/run_json.h"
#include "design_cli/run_tarvone.h"

namespace tarvone::testing {
namespace {

using Json = nlohmann::json;

// One expected number and the command that produces it. The suites below list these in tables, and
// DesignFigureTest runs args through RunJson, looks up key in the parsed object and compares the
// value with expected within tolerance. To add a figure, add a row to a table; the test body stays
// as it is.
struct Figure {
  // Ends the test's name through the naming lambda of each suite, so it must be letters, digits or
  // underscores and unique within that suite. Two suites may share one, as "focal" does in
  // DefaultDish and Offset, because the suite's prefix keeps them apart.
  const char* name;
  // The subcommand comes first, then each option and its value as separate words.
  std::vector<std::string> args;
  // A key at the top level of the JSON object. Its suffix names the unit that expected must be in:
  // the default dish's focal_distance_m is 5.0, while the offset dish's focal_distance_mm is
  // 282.95.
  const char* key;
  double expected;
  // With 0 the value must match exactly: a step of 12.5 has to come back as 12 and one of 13.5 as
  // 14, which pins rounding half to even.
  double tolerance;  // half a unit in the last digit the figure is given to
};

// gtest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Figure. Without it a failing test would show the parameter as raw bytes instead of its name.
void PrintTo(const Figure& figure, std::ostream* os) {
  *os << figure.name;
}

// Holds no state, so the figures are independent tests. Rows that share a command still run it
// once each, and one wrong figure does not hide the others.
class DesignFigureTest : public ::testing::TestWithParam<Figure> {};

// The body shared by every Figure table in this namespace; a change here affects all of those
// suites.
TEST_P(DesignFigureTest, MatchesThePublishedFigure) {
  const Figure& figure = GetParam();
  const Json json = RunJson(figure.args);
  // This has to stop the test: json is const, and operator[] on a const object with an absent key
  // is undefined behaviour in nlohmann::json, where a non-const one would insert null.
  ASSERT_TRUE(json.contains(figure.key)) << figure.key;
  // get<double>() also accepts a JSON integer, so a value written as 250 compares equal to 250.0.
  // A null or a string throws, which gtest reports as a failure.
  EXPECT_NEAR(json[figure.key].get<double>(), figure.expected, figure.tolerance) << figure.key;
}

// Diameter in metres and frequency in GHz, as bare numbers without units. No step is given, so the
// step_mm figure of 250 tests the program's own choice. The focal distance follows as 10 x 0.5 = 5
// m, and the depth as D^2 / 16f = 100 / 80 = 1.25 m.
const std::vector<std::string> kDefaultDish = {"dish", "--frequency", "1.296", "--diameter",
                                               "10",   "--fd",        "0.5"};
// Takes args by value, so the shared constants stay unchanged and more can never be the vector
// being grown, which insert does not allow. With(kDefaultDish, {"--step", "12.5"}) gives the seven
// words of the dish followed by the two new ones.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}
// The same paraboloid as kDefaultDish, given by its focal distance instead of F/D. The hub is a
// diameter in metres: 0.3 puts its edge at x = 150 mm, the radius used for the spacing at the hub.
const std::vector<std::string> kRibDish = {"dish", "--frequency", "1.296", "--diameter",
                                           "10",   "--focal",     "5",     "--hub",
                                           "0.3",  "--ribs",      "24"};
// Sizes in metres, though most of the answers are in millimetres. By hand, f = W^3 / (16 d H) =
// 0.097336 / 0.344 = 0.28295 m, and the offset angle is acos(0.46 / 0.5) = 23.07 degrees. The far
// and near edges, 471.1 and 11.1 mm from the axis, differ by the 460 mm width.
const std::vector<std::string> kTvDish = {"offset",   "--frequency", "10.368",  "--width", "0.46",
                                          "--height", "0.5",         "--depth", "0.043"};

// The default dish: 1.296 GHz, 10 m, F/D 0.5.
INSTANTIATE_TEST_SUITE_P(
    DefaultDish, DesignFigureTest,
    ::testing::Values(Figure{"wavelength", kDefaultDish, "wavelength_m", 0.2313218, 5e-8},
                      Figure{"smallest", kDefaultDish, "smallest_diameter_m", 0.925287, 5e-7},
                      Figure{"focal", kDefaultDish, "focal_distance_m", 5.0, 1e-12},
                      Figure{"depth", kDefaultDish, "depth_m", 1.250004, 5e-7},
                      Figure{"beamwidth", kDefaultDish, "beamwidth_deg", 1.619252, 5e-7},
                      Figure{"gain", kDefaultDish, "gain_dbi", 40.0571, 5e-5},
                      Figure{"feed", kDefaultDish, "feed_beamwidth_deg", 106.2602, 5e-5},
                      Figure{"taper", kDefaultDish, "rim_taper_db", -1.938202, 5e-7},
                      Figure{"hole", kDefaultDish, "mesh_hole_mm", 23.13218, 5e-6},
                      Figure{"step", kDefaultDish, "step_mm", 250, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A measured depth of 1.3 m on a 10 m dish; the depth comes back 1.0000031 times larger.
// F/D 1.0 and 0.251, the ends of the F/D row.
INSTANTIATE_TEST_SUITE_P(
    DishShapes, DesignFigureTest,
    ::testing::Values(Figure{"depth_fd",
                             {"dish", "--band", "23cm", "--diameter", "10", "--depth", "1.3"},
                             "fd_ratio",
                             0.4807692,
                             5e-8},
                      Figure{"depth_focal",
                             {"dish", "--band", "23cm", "--diameter", "10", "--depth", "1.3"},
                             "focal_distance_m",
                             4.807692,
                             5e-7},
                      Figure{"depth_back",
                             {"dish", "--band", "23cm", "--diameter", "10", "--depth", "1.3"},
                             "depth_m",
                             1.300004,
                             5e-7},
                      Figure{"fd1_feed",
                             {"dish", "--band", "23cm", "--diameter", "10", "--fd", "1.0"},
                             "feed_beamwidth_deg",
                             56.145,
                             5e-4},
                      Figure{"fd1_taper",
                             {"dish", "--band", "23cm", "--diameter", "10", "--fd", "1.0"},
                             "rim_taper_db",
                             -0.527,
                             5e-4},
                      Figure{"fd0251_feed",
                             {"dish", "--band", "23cm", "--diameter", "10", "--fd", "0.251"},
                             "feed_beamwidth_deg",
                             179.54,
                             5e-3},
                      Figure{"fd0251_taper",
                             {"dish", "--band", "23cm", "--diameter", "10", "--fd", "0.251"},
                             "rim_taper_db",
                             -5.986,
                             5e-4},
                      Figure{"step_kept", With(kDefaultDish, {"--step", "12.5"}), "step_mm", 12, 0},
                      Figure{"step_even", With(kDefaultDish, {"--step", "13.5"}), "step_mm", 14,
                             0}),
    [](const auto& info) { return std::string(info.param.name); });

// Ribs of a 10 m dish with f = 5 m: s(x) = f (u sqrt(1 + u^2) + asinh u), u = x / 2f;
// u = 0.5 at the rim gives 5000 x 1.0402288 mm, and a 0.3 m hub (u = 0.015) takes
// 150.0056 mm off. 24 ribs: 2 pi 5000 / 24 and 2 pi 150 / 24 apart.
INSTANTIATE_TEST_SUITE_P(
    Ribs, DesignFigureTest,
    ::testing::Values(Figure{"vertex", kRibDish, "rib_length_mm", 5201.1, 0.05},
                      Figure{"hub", kRibDish, "rib_length_from_hub_mm", 5051.1, 0.05},
                      Figure{"rim_spacing", kRibDish, "rib_spacing_rim_mm", 1308.997, 5e-4},
                      Figure{"hub_spacing", kRibDish, "rib_spacing_hub_mm", 39.270, 5e-4}),
    [](const auto& info) { return std::string(info.param.name); });

// Ruze: 0.5 mm RMS costs 0.205 dB at 10.368 GHz and 1.116 dB at 24.192 GHz; 1 dB allows
// 1.104 mm at 10.368 GHz and 8.83 mm at 1.296 GHz.
INSTANTIATE_TEST_SUITE_P(
    Surface, DesignFigureTest,
    ::testing::Values(Figure{"loss_3cm",
                             {"dish", "--frequency", "10.368", "--diameter", "1", "--fd", "0.5",
                              "--surface-rms", "0.5"},
                             "surface_loss_db",
                             0.205,
                             5e-4},
                      Figure{"loss_24ghz",
                             {"dish", "--frequency", "24.192GHz", "--diameter", "1", "--fd", "0.5",
                              "--surface-rms", "0.5"},
                             "surface_loss_db",
                             1.116,
                             5e-4},
                      // 20 log10(10368) - 42.195 = 80.3139 - 42.195 = 38.1189 dB, less 0.2051 dB.
                      Figure{"gain_after",
                             {"dish", "--frequency", "10.368", "--diameter", "1", "--fd", "0.5",
                              "--surface-rms", "0.5"},
                             "gain_after_surface_dbi",
                             37.9138,
                             5e-4},
                      Figure{"allow_3cm",
                             {"dish", "--band", "3cm", "--diameter", "1", "--fd", "0.5"},
                             "surface_rms_for_1_db_mm",
                             1.104,
                             5e-4},
                      Figure{"allow_23cm",
                             {"dish", "--band", "23cm", "--diameter", "10", "--fd", "0.5"},
                             "surface_rms_for_1_db_mm",
                             8.83,
                             5e-3}),
    [](const auto& info) { return std::string(info.param.name); });

// A TV dish 460 mm wide, 500 mm high and 43 mm deep.
INSTANTIATE_TEST_SUITE_P(
    Offset, DesignFigureTest,
    ::testing::Values(Figure{"focal", kTvDish, "focal_distance_mm", 282.95, 5e-3},
                      Figure{"angle", kTvDish, "offset_angle_deg", 23.07, 5e-3},
                      Figure{"near", kTvDish, "near_edge_from_axis_mm", 11.1, 0.05},
                      Figure{"far", kTvDish, "far_edge_from_axis_mm", 471.1, 0.05},
                      Figure{"focus_near", kTvDish, "focus_to_near_edge_mm", 283.1, 0.05},
                      Figure{"focus_far", kTvDish, "focus_to_far_edge_mm", 479.0, 0.05},
                      Figure{"subtended", kTvDish, "subtended_angle_deg", 77.31, 5e-3},
                      Figure{"aim", kTvDish, "feed_aim_angle_deg", 40.90, 5e-3},
                      Figure{"fd", kTvDish, "equivalent_fd_ratio", 0.713, 5e-4}),
    [](const auto& info) { return std::string(info.param.name); });

// The horn at 1.296 GHz: the scaled table in mm; the formula method for F/D 0.52.
INSTANTIATE_TEST_SUITE_P(
    Horn, DesignFigureTest,
    ::testing::Values(
        Figure{"scaled_b", {"horn", "--band", "23cm", "--scaled"}, "diameter_b_mm", 300.7, 0.05},
        Figure{"scaled_lb", {"horn", "--band", "23cm", "--scaled"}, "length_b_mm", 314.6, 0.05},
        Figure{"scaled_a", {"horn", "--band", "23cm", "--scaled"}, "diameter_a_mm", 164.2, 0.05},
        Figure{"scaled_la", {"horn", "--band", "23cm", "--scaled"}, "length_a_mm", 185.1, 0.05},
        Figure{
            "scaled_probe", {"horn", "--band", "23cm", "--scaled"}, "probe_length_mm", 53.2, 0.05},
        Figure{"scaled_position",
               {"horn", "--band", "23cm", "--scaled"},
               "probe_position_mm",
               81.0,
               0.05},
        Figure{"scaled_angle", {"horn", "--band", "23cm", "--scaled"}, "angle_deg", 30.0, 0},
        Figure{
            "formula_angle", {"horn", "--band", "23cm", "--fd", "0.52"}, "angle_deg", 36.50, 5e-3},
        Figure{"dish_formula_angle", With(kDefaultDish, {"--horn-fd", "0.77"}), "horn_angle_deg",
               24.65, 5e-3}),
    [](const auto& info) { return std::string(info.param.name); });

// Mesh: the screen's defaults, 10 GHz with the spacing at 0.2 wavelengths, and the widest
// spacing with the thinnest wire (S = 0.2 wavelengths, d = S / 25). At 2.99793 GHz the
// wavelength is 100 mm, so the widest spacing is 20.00 mm exactly and the wire 0.800 mm.
const std::vector<std::string> kOpenMesh = {"mesh", "--frequency", "2.99793", "--wire",
                                            "0.8",  "--spacing",   "20"};
// The figures of one mesh hang together, which helps when checking a changed one. A leakage of
// -3.36 dB lets 0.461 of the power through; the 0.539 left is a 2.69 dB loss, and 0.461 of about
// 290 K is the ground noise near 134 K. At 10 GHz the wavelength is 29.9793 mm, so the spacing is
// 0.2 x 29.9793 = 5.99586 mm.
INSTANTIATE_TEST_SUITE_P(
    Mesh, DesignFigureTest,
    ::testing::Values(
        Figure{"leakage",
               {"mesh", "--band", "23cm", "--wire", "1.54", "--spacing", "23.1"},
               "leakage_db",
               -11.1,
               0.05},
        Figure{"loss",
               {"mesh", "--band", "23cm", "--wire", "1.54", "--spacing", "23.1"},
               "gain_loss_db",
               0.35,
               5e-3},
        Figure{"noise",
               {"mesh", "--band", "23cm", "--wire", "1.54", "--spacing", "23.1"},
               "ground_noise_k",
               22.6,
               0.05},
        Figure{"10ghz_leakage",
               {"mesh", "--frequency", "10", "--wire", "1.54", "--spacing", "5.99586"},
               "leakage_db",
               -15.7,
               0.05},
        Figure{"10ghz_noise",
               {"mesh", "--frequency", "10", "--wire", "1.54", "--spacing", "5.99586"},
               "ground_noise_k",
               7.88,
               5e-3},
        Figure{"open_leakage", kOpenMesh, "leakage_db", -3.36, 5e-3},
        Figure{"open_loss", kOpenMesh, "gain_loss_db", 2.69, 5e-3},
        Figure{"open_noise", kOpenMesh, "ground_noise_k", 133.9, 0.05}),
    [](const auto& info) { return std::string(info.param.name); });

// Units on the command line and in the output: 1296MHz is the number 1.296 exactly,
// 300 mm of diameter is 0.3 m, 48 in is 1.2192 m; 10 m is 393.70079 in.
INSTANTIATE_TEST_SUITE_P(
    Units, DesignFigureTest,
    ::testing::Values(Figure{"mhz",
                             {"dish", "--frequency", "1296MHz", "--diameter", "10", "--fd", "0.5"},
                             "frequency_ghz",
                             1.296,
                             0},
                      Figure{"band",
                             {"dish", "--band", "3cm", "--diameter", "10", "--fd", "0.5"},
                             "frequency_ghz",
                             10.368,
                             0},
                      Figure{"qo100",
                             {"dish", "--band", "qo100-down", "--diameter", "1", "--fd", "0.5"},
                             "frequency_ghz",
                             10.489,
                             0},
                      Figure{"mm",
                             {"dish", "--band", "3cm", "--diameter", "300mm", "--fd", "0.5"},
                             "diameter_m",
                             0.3,
                             0},
                      Figure{"inch",
                             {"dish", "--band", "3cm", "--diameter", "48in", "--fd", "0.5"},
                             "diameter_m",
                             1.2192,
                             1e-15},
                      Figure{"inches_out", With(kDefaultDish, {"--units", "in"}), "diameter_in",
                             393.70079, 5e-6}),
    [](const auto& info) { return std::string(info.param.name); });

// Horn formula method, in wavelengths: F/D 0.52, 0.55 and 0.77.
struct HornFormulaCase {
  // Kept as text because it goes straight onto the command line; a double would first have to be
  // formatted.
  const char* fd;
  double diameterB;  // wavelengths
  double lengthB;
};

// Separate from DesignFigureTest because its parameter type differs, and because its expected
// values are ratios of two numbers from the same output.
class HornFormulaTest : public ::testing::TestWithParam<HornFormulaCase> {};

TEST_P(HornFormulaTest, DimensionsInWavelengths) {
  const Json json = RunJson({"horn", "--band", "23cm", "--fd", GetParam().fd});
  // Taken from the same run, so the ratios below do not depend on the value the program uses for
  // the speed of light. The factor turns metres into the millimetres of the horn's dimensions.
  const double lambdaMm = json["wavelength_m"].get<double>() * 1000.0;
  // For F/D 0.52 this is about 282.7 mm / 231.32 mm = 1.2220. The tolerance is only 0.012 mm at
  // this wavelength, so a JSON value rounded to 0.1 mm could fail here.
  EXPECT_NEAR(json["diameter_b_mm"].get<double>() / lambdaMm, GetParam().diameterB, 5e-5);
  EXPECT_NEAR(json["length_b_mm"].get<double>() / lambdaMm, GetParam().lengthB, 5e-5);
  // Guards against the scaled table answering instead. At F/D 0.55 the two are close, with
  // diameter B 1.2925 wavelengths by formula and 1.3 scaled.
  EXPECT_EQ(json["method"], "formula");
}

// No naming function is given, so gtest numbers the cases 0, 1 and 2 in this order; inserting one
// in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Published, HornFormulaTest,
                         ::testing::Values(HornFormulaCase{"0.52", 1.2220, 0.9218},
                                           HornFormulaCase{"0.55", 1.2925, 1.3394},
                                           HornFormulaCase{"0.77", 1.8095, 3.6179}));

TEST(DesignJsonTest, NamesTheProgramAndKeepsEveryCurvePoint) {
  // A 100 mm step on a 10 m dish: 51 points from the vertex to the rim; 10 mm: 501.
  for (const auto& [step, points] : {std::pair{"100", 51u}, std::pair{"10", 501u}}) {
    const Json json = RunJson(With(kDefaultDish, {"--step", step}));
    EXPECT_EQ(json["program"], "tarvone");
    EXPECT_TRUE(json["version"].is_string());
    // An assertion, since back() on an empty array is undefined. A failure leaves the whole test,
    // so the second step is not tried.
    ASSERT_EQ(json["curve"].size(), points) << step;
    const Json& rim = json["curve"].back();
    // The last point must sit on the rim itself, half the 10 m diameter, whatever the step.
    EXPECT_DOUBLE_EQ(rim["vx_mm"].get<double>(), 5000.0);
    EXPECT_NEAR(rim["vr_mm"].get<double>(), 5201.1, 0.05);
    // h = x^2 / 4f = 5000^2 / 20000 = 1250 mm.
    EXPECT_NEAR(rim["height_mm"].get<double>(), 1250.0, 1e-9);
    // Depth is the full depth less the height, 1250.004 - 1250 = about 0.004 mm, so the tolerance
    // cannot be as tight as the one for the height.
    EXPECT_NEAR(rim["depth_mm"].get<double>(), 0.0, 0.005);  // the 1.0000031 of the depth
  }
}

// Asking for inches adds columns and leaves the millimetre ones in place, so both kinds are read
// from one run.
TEST(DesignJsonTest, CurvePointsFromTheHubAndInInches) {
  const Json json = RunJson(With(kRibDish, {"--units", "in"}));
  const Json& curve = json["curve"];
  EXPECT_TRUE(curve[0]["vr_from_hub_mm"].is_null());  // the vertex lies under the hub
  // The 5201.1 mm from the vertex less the 150.0 mm of curve under the hub.
  EXPECT_NEAR(curve.back()["vr_from_hub_mm"].get<double>(), 5051.1, 0.05);
  // The rim at 5000 mm: 196.85 in, 3149.6 sixteenths, so 196 14/16.
  EXPECT_EQ(curve.back()["vx_in_fraction"], "196 7/8");
  // The decimal inches are not taken from the fraction: 196 7/8 is 196.875, about 0.025 in away,
  // within the 1/32 in that rounding to sixteenths allows.
  EXPECT_NEAR(curve.back()["vx_in"].get<double>(), 196.8504, 5e-5);
  // A whole number of inches is written without a fraction part, and zero as a plain "0" rather
  // than an empty string.
  EXPECT_EQ(curve[0]["height_in_fraction"], "0");
}

}  // namespace
}  // namespace tarvone::testing
