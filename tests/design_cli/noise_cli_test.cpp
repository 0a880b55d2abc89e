// tarvone noise through the real executable: the worked figures of a station's noise, the
// sun, the moon and the echo read back from its JSON and its text, the feed comparison
// sorted by G/T, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "design_cli/run_json.h"
#include "design_cli/run_tarvone.h"

namespace tarvone::testing {
namespace {

using Json = nlohmann::json;

// Runs the program once for each worked figure or bad command line and checks the JSON, the text
// or the refusal that comes back. Command lines are built up from shared word lists with With,
// which copies its first argument, so one list can be the base of several others. Figure rows go
// through RunJson and are compared by key within half a last digit, while Refused rows go through
// ExpectRefused in a scratch folder that must stay empty. The remaining tests set two runs against
// each other, such as a feed's row in the comparison and the same feed given alone, so they hold
// without a worked number.
struct Figure {
  // Shown by PrintTo when a case fails; the test's own name ends in the row's index, since the
  // suites pass no name generator.
  const char* name;
  std::vector<std::string> args;
  // The top-level JSON key the figure is read from.
  const char* key;
  double expected;
  double tolerance;  // half a unit in the figure's last digit
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Figure. Without it a failing case would show the raw bytes of the struct.
void PrintTo(const Figure& figure, std::ostream* os) {
  *os << figure.name;
}

class NoiseFigureTest : public ::testing::TestWithParam<Figure> {};

// Each row is a separate run of the program, so rows sharing a command line don't depend on one
// another.
TEST_P(NoiseFigureTest, MatchesTheWorkedFigure) {
  const Figure& figure = GetParam();
  const Json json = RunJson(figure.args);
  // RunJson gives an empty object when the run failed. The object is const, and indexing a const
  // object by a missing key is undefined in nlohmann::json, so the test has to stop here and not
  // merely note the failure.
  ASSERT_TRUE(json.contains(figure.key)) << figure.key;
  // The small factor lets exact ties through: 1 + 0.38 (0.5 / 2)^2 is 1.02375, which lies a full
  // 5e-5 from the expected 1.0237 and could miss by floating-point rounding. A tolerance of 0
  // stays 0 and asks for equality.
  EXPECT_NEAR(json[figure.key].get<double>(), figure.expected, figure.tolerance * (1 + 1e-9));
}

// A 3 m dish at 1296 MHz at the screens' 55 %, in a 100 SFU sun of 0.5 degrees with the
// empirical correction; the receiver alone (35 K, no sky, no spillover), then a station.
const std::vector<std::string> kThreeMetres = {
    "noise",    "--frequency", "1296MHz", "--diameter", "3",   "--efficiency",
    "0.55",     "--flux",      "100",     "--sun-size", "0.5", "--beam-correction",
    "empirical"};
// Constants in one source file are initialised from top to bottom, so kThreeMetres has to stay
// above the lists made from it.
const std::vector<std::string> kReceiverAlone =
    With(kThreeMetres, {"--lna-temp", "35", "--sky", "0", "--spillover", "1"});
// The antenna sees 0.916 of its pattern on the 6 K sky, and the spilled 0.084 is shared equally by
// ground at 290 K and sky: 5.496 + 0.084 (145 + 3) = 17.93 K. With 0.1 dB of line, L = 1.0233, so
// T_sys = 17.93 + 0.0233 x 290 + 1.0233 x 35 = 60.50 K.
const std::vector<std::string> kStation =
    With(kThreeMetres, {"--spillover", "0.916", "--ground-share", "0.5", "--sky", "6",
                        "--line-loss", "0.1", "--line-temp", "290", "--lna-temp", "35"});
// The echo in dB: 20 dBW sent, twice the gain of 29.60 dBi, less 271.18 dB of path, against kTB of
// -193.79 dBW for 60.50 K in 50 Hz. That leaves 1.82 dB.
const std::vector<std::string> kEcho = With(kStation, {"--eme-power", "100", "--bandwidth", "50"});

// No sky, no spillover: the receiver's own noise.
std::vector<std::string> Receiver(std::vector<std::string> more) {
  // Names no LNA, so the caller has to add --lna-nf or --lna-temp, or the program refuses the
  // command.
  return With(
      {"noise", "--frequency", "1296MHz", "--diameter", "3", "--sky", "0", "--spillover", "1"},
      more);
}

// At 299.792458 MHz a wavelength is 1 m, so a dish of 70 m has a beam of 1 degree.
std::vector<std::string> SunInBeam(const char* diameter, const char* correction) {
  // The beam is 70 lambda / D degrees, so diameters of 70, 35, 14 and 7 m give 1, 2, 5 and 10
  // degrees. The sun's size is left to its default, and the expected figures follow from 0.5
  // degrees.
  return {"noise", "--frequency", "299.792458MHz", "--diameter",        diameter,  "--lna-nf",
          "0.5",   "--flux",      "100",           "--beam-correction", correction};
}

// 2.3 m at 2304 MHz: Y 6.28 dB with 61 SFU, published as G/T 10.4 dB/K.
std::vector<std::string> Published(const char* correction) {
  // With Y = 10^0.628 = 4.246, G/T is 8 pi k (Y - 1) / (S lambda^2) = 10.91, or 10.38 dB/K. The
  // beam here is 3.96 degrees, so the empirical correction of 1.0061 adds 0.026 dB and gives
  // 10.40.
  return {"noise",   "--frequency", "2304MHz", "--diameter",   "2.3",  "--lna-nf",
          "0.5",     "--flux",      "61",      "--measured-y", "6.28", "--beam-correction",
          correction};
}

// The path loss tests change the dish with the frequency because the program refuses a dish that
// is too small in wavelengths: 10 m at 144 MHz is 4.8 of them, where 3 m would be 1.4.
std::vector<std::string> Echo(const char* frequency, const char* diameter) {
  return {"noise", "--frequency", frequency, "--diameter",  diameter, "--lna-nf",
          "0.5",   "--eme-power", "100",     "--bandwidth", "50"};
}

// The sun traced through: the area is 0.55 pi 1.5^2 = 3.8877 m^2, and 100 SFU is 1e-20 W/m^2/Hz,
// so S A / 2k is 1407.9 K and 1403.4 K after dividing by the correction 1.00326. Y is 10 log10(1 +
// 1403.4 / 35) = 16.14 dB for the receiver alone and 13.84 dB over the station's 60.50 K. The same
// figures appear as text in NoiseText, so a change here belongs there too.
INSTANTIATE_TEST_SUITE_P(
    ThreeMetreDish, NoiseFigureTest,
    ::testing::Values(Figure{"gain", kReceiverAlone, "gain_dbi", 29.60, 0.005},
                      Figure{"effective_area", kReceiverAlone, "effective_area_m2", 3.8877, 5e-5},
                      Figure{"beamwidth", kReceiverAlone, "hpbw_deg", 5.397, 5e-4},
                      Figure{"empirical_k", kReceiverAlone, "beam_correction", 1.00326, 5e-6},
                      Figure{"sun_temperature", kReceiverAlone, "t_sun_k", 1403.4, 0.05},
                      Figure{"receiver_alone_tsys", kReceiverAlone, "t_sys_k", 35, 0.005},
                      Figure{"receiver_alone_y", kReceiverAlone, "sun_y_db", 16.14, 0.005},
                      Figure{"antenna_temperature", kStation, "t_antenna_k", 17.93, 0.005},
                      Figure{"system_temperature", kStation, "t_sys_k", 60.50, 0.005},
                      Figure{"sun_y", kStation, "sun_y_db", 13.84, 0.005},
                      Figure{"g_over_t", kStation, "g_over_t_dbk", 11.79, 0.005},
                      Figure{"moon_flux", kStation, "moon_flux_jy", 745.4, 0.05},
                      Figure{"moon_rise", kStation, "moon_y_db", 0.074, 0.0005},
                      Figure{"echo_snr", kEcho, "echo_snr_db", 1.82, 0.005}));

// A noise figure of 0.5 dB gives 290 (10^0.05 - 1) = 35.39 K. A line loss of 0.5 dB gives the same
// number, as (L - 1) T_line with the line at 290 K, which is why the two rows agree.
INSTANTIATE_TEST_SUITE_P(
    NoiseFigureAndLoss, NoiseFigureTest,
    ::testing::Values(Figure{"nf_0_3", Receiver({"--lna-nf", "0.3"}), "t_lna_k", 20.74, 0.005},
                      Figure{"nf_0_5", Receiver({"--lna-nf", "0.5"}), "t_lna_k", 35.39, 0.005},
                      Figure{"nf_0_65", Receiver({"--lna-nf", "0.65"}), "t_lna_k", 46.82, 0.005},
                      Figure{"nf_1_0", Receiver({"--lna-nf", "1.0"}), "t_lna_k", 75.09, 0.005},
                      Figure{"loss_0_1", Receiver({"--lna-nf", "0", "--line-loss", "0.1"}),
                             "t_line_k", 6.75, 0.005},
                      Figure{"loss_0_2", Receiver({"--lna-nf", "0", "--line-loss", "0.2"}),
                             "t_line_k", 13.67, 0.005},
                      Figure{"loss_0_5", Receiver({"--lna-nf", "0", "--line-loss", "0.5"}),
                             "t_line_k", 35.39, 0.005},
                      // With a loss-free LNA the line's noise is the whole T_sys.
                      Figure{"loss_alone_tsys", Receiver({"--lna-nf", "0", "--line-loss", "0.5"}),
                             "t_sys_k", 35.39, 0.005}));

// At 1 degree the empirical form gives 1 + 0.38 x 0.25 = 1.0950. The disc form takes x = ln 2 x
// 0.25 = 0.1733, and x / (1 - e^-x) = 1.0891. With no correction the factor must be exactly 1,
// hence the tolerance of 0.
INSTANTIATE_TEST_SUITE_P(
    SunInTheBeam, NoiseFigureTest,
    ::testing::Values(
        Figure{"empirical_1deg", SunInBeam("70", "empirical"), "beam_correction", 1.0950, 5e-5},
        Figure{"empirical_2deg", SunInBeam("35", "empirical"), "beam_correction", 1.0237, 5e-5},
        Figure{"empirical_5deg", SunInBeam("14", "empirical"), "beam_correction", 1.0038, 5e-5},
        Figure{"empirical_10deg", SunInBeam("7", "empirical"), "beam_correction", 1.0010, 5e-5},
        Figure{"disc_1deg", SunInBeam("70", "disc"), "beam_correction", 1.0891, 5e-5},
        Figure{"disc_2deg", SunInBeam("35", "disc"), "beam_correction", 1.0218, 5e-5},
        Figure{"disc_5deg", SunInBeam("14", "disc"), "beam_correction", 1.0035, 5e-5},
        Figure{"disc_10deg", SunInBeam("7", "disc"), "beam_correction", 1.0009, 5e-5},
        Figure{"none", SunInBeam("7", "none"), "beam_correction", 1, 0}));

// The flux follows a power law through the two pairs: the exponent is ln(80/65) / ln(2695/1415) =
// 0.3223, so at 1296 MHz it is 65 (1296/1415)^0.3223 = 63.186 SFU, a little beyond the lower pair.
// The path losses differ by 20 log10 of the frequency ratio: nine times from 144 to 1296 MHz is
// 19.08 dB.
INSTANTIATE_TEST_SUITE_P(
    FromMeasurements, NoiseFigureTest,
    ::testing::Values(
        Figure{"published_none", Published("none"), "measured_g_over_t_dbk", 10.38, 0.005},
        Figure{"published_empirical", Published("empirical"), "measured_g_over_t_dbk", 10.40,
               0.005},
        Figure{"flux_between_observatories",
               Receiver({"--lna-nf", "0.5", "--flux-at", "1415:65,2695:80"}), "flux_sfu", 63.186,
               0.0005},
        Figure{"path_loss_144", Echo("144MHz", "10"), "eme_path_loss_db", 252.10, 0.005},
        Figure{"path_loss_1296", Echo("1296MHz", "3"), "eme_path_loss_db", 271.18, 0.005},
        Figure{"path_loss_10368", Echo("10368MHz", "1"), "eme_path_loss_db", 289.25, 0.005}));

// The dish's worked feed budget (cos:2 on 1 m of F/D 0.4 at 10.368 GHz, 0.1 m shadow,
// 0.5 mm rms) carried into the noise: its efficiency and spillover, and the gain.
const std::vector<std::string> kFeedOnDish = {
    "noise", "--frequency", "10.368", "--diameter",    "1",   "--fd",     "0.4", "--feed",
    "cos:2", "--blockage",  "0.1",    "--surface-rms", "0.5", "--lna-nf", "0.5"};

// At F/D 0.4 the rim lies 64.0 degrees off the axis, with a cosine of 0.4382. A cos^2 power
// pattern keeps 1 - 0.4382^3 = 0.916 within it, the spillover kStation is given by hand.
INSTANTIATE_TEST_SUITE_P(
    FeedBudget, NoiseFigureTest,
    ::testing::Values(Figure{"efficiency", kFeedOnDish, "efficiency", 0.763, 5e-4},
                      Figure{"spillover", kFeedOnDish, "spillover", 0.916, 5e-4},
                      Figure{"gain", kFeedOnDish, "gain_dbi", 39.54, 0.005}));

// One run of the station with its echo has to show all of these, so the strings are fixed by the
// options in kEcho and by the number of digits the report prints.
TEST(NoiseText, ShowsTheWorkedFiguresToTheirDigits) {
  const RunResult run = RunTarvone(kEcho);
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* shown :
       {"29.60 dBi", "3.8877 m^2", "5.397 deg", "1.00326", "1403.4 K", "17.93 K", "60.50 K",
        "13.84 dB", "11.79 dB/K", "745.4 Jy", "0.074 dB", "271.18 dB", "1.82 dB"}) {
    // The whole report goes into the message, since a figure with one digit changed can only be
    // recognised beside its neighbours.
    EXPECT_NE(run.out.find(shown), std::string::npos) << shown << "\n" << run.out;
  }
  // The model is said with the figures, and with the echo what it leaves out.
  for (const char* said :
       {"T_LNA = 290 (10^(NF/10) - 1)", "(L - 1) T_line", "70 lambda / D", "1 + 0.38 (W_s / W_a)^2",
        "x / (1 - e^-x)", "0.065 pi r^2", "libration", "Faraday"}) {
    EXPECT_NE(run.out.find(said), std::string::npos) << said;
  }
}

// --measured-y is added because the list of keys includes measured_g_over_t_dbk, a figure worked
// from a measurement. The flux it needs comes with kEcho.
TEST(NoiseJson, NamesTheFiguresAsDocumented) {
  const Json json = RunJson(With(kEcho, {"--measured-y", "13"}));
  for (const char* key :
       {"gain_dbi", "hpbw_deg", "effective_area_m2", "t_antenna_k", "t_lna_k", "t_sys_k",
        "g_over_t_dbk", "flux_sfu", "beam_correction", "t_sun_k", "sun_y_db", "moon_flux_jy",
        "t_moon_k", "moon_y_db", "eme_path_loss_db", "echo_snr_db", "measured_g_over_t_dbk"}) {
    // The order matters: contains guards the index, which must not be used on a const object
    // without the key.
    EXPECT_TRUE(json.contains(key) && json[key].is_number()) << key;
  }
  EXPECT_TRUE(json["model"].is_array());
  // The sky given, or else the default and where it comes from.
  EXPECT_EQ(json["sky_source"], "given");
  const Json cold = RunJson(Receiver({"--lna-nf", "0.5"}));
  // Receiver passes --sky 0, so a zero that was given must be kept and not taken for a missing
  // option that calls for the default.
  EXPECT_EQ(cold["sky_k"], 0);
}

// No --sky is passed here, unlike in Receiver. The sky is held to a range and not to a figure, so
// the default may be refined without breaking the test.
TEST(NoiseJson, DefaultSkyIsTheColdSkyWithItsSource) {
  const Json json = RunJson({"noise", "--band", "23cm", "--diameter", "3", "--lna-nf", "0.5"});
  // About 6 K at 1296 MHz: background, galaxy and atmosphere.
  EXPECT_GT(json["sky_k"].get<double>(), 4);
  EXPECT_LT(json["sky_k"].get<double>(), 9);
  EXPECT_NE(json["sky_source"].get<std::string>().find("Haslam"), std::string::npos);
}

TEST(NoiseReverse, MeasuredYAtTheModelledFiguresGivesThemBack) {
  // The Y the model predicts, measured, means the model's own G/T, T_sys and efficiency.
  const Json model = RunJson(kStation);
  // std::to_string writes six decimals, so Y is off by at most 5e-7 dB. That moves G/T by about as
  // much and T_sys by less than 1e-5 K, well inside the tolerances below.
  const std::string y = std::to_string(model["sun_y_db"].get<double>());
  const Json back = RunJson(With(kStation, {"--measured-y", y}));
  EXPECT_NEAR(back["measured_g_over_t_dbk"].get<double>(), model["g_over_t_dbk"].get<double>(),
              1e-4);
  EXPECT_NEAR(back["measured_t_sys_k"].get<double>(), model["t_sys_k"].get<double>(), 1e-3);
  // 0.55 is the --efficiency that kThreeMetres hands to the model run.
  EXPECT_NEAR(back["measured_efficiency"].get<double>(), 0.55, 1e-5);
}

TEST(NoiseMesh, LeakageIsTheMeshCalculations) {
  const Json mesh = RunJson({"mesh", "--frequency", "1.296", "--wire", "1.5", "--spacing", "20"});
  // --ground-temp is given so that the 290 in the last check is an input of this run and doesn't
  // hang on a default.
  const Json noise = RunJson(
      Receiver({"--lna-nf", "0.5", "--wire", "1.5", "--spacing", "20", "--ground-temp", "290"}));
  // Equality to a few units in the last place means that both commands must reach the same leakage
  // from the same frequency, although one is given 1.296 and the other 1296MHz.
  EXPECT_DOUBLE_EQ(noise["mesh_leakage_db"].get<double>(), mesh["leakage_db"].get<double>());
  // All of it within the rim (spillover 1) and a cold sky: T_A is the leaked ground.
  EXPECT_NEAR(noise["t_antenna_k"].get<double>(),
              290 * std::pow(10.0, mesh["leakage_db"].get<double>() / 10), 1e-9);
}

TEST(NoiseCompareFeeds, EveryModelSortedByGOverTAndEachReproducible) {
  // Neither --feed nor --efficiency is in this list, because the comparison supplies the feeds and
  // the single runs below add --feed themselves.
  const std::vector<std::string> dish = {"noise", "--band",   "23cm", "--diameter", "3", "--fd",
                                         "0.4",   "--lna-nf", "0.4",  "--flux",     "80"};
  const Json json = RunJson(With(dish, {"--compare-feeds"}));
  ASSERT_TRUE(json["feeds"].is_array());
  const Json& feeds = json["feeds"];
  // Stops an empty or short list from passing through the loop with nothing checked.
  ASSERT_GE(feeds.size(), 3u);
  bool cosine = false, horn = false, can = false, helix = false, patch = false;
  // The helix as tarvone helix --fd chooses its turns for this dish.
  const Json chosen = RunJson({"helix", "--band", "23cm", "--fd", "0.4"});
  // The turns are asked of the program, so a change in how it chooses them needs no edit here, but
  // both commands have to choose alike.
  const std::string helixModel = "helix:" + std::to_string(chosen["turns"].get<int>());
  for (std::size_t i = 0; i < feeds.size(); ++i) {
    const Json& row = feeds[i];
    for (const char* key :
         {"efficiency", "spillover", "t_antenna_k", "gain_dbi", "g_over_t_dbk", "sun_y_db"}) {
      EXPECT_TRUE(row.contains(key) && row[key].is_number()) << key;
    }
    if (i > 0) {
      // Best first; equal neighbours are allowed. The first row has none before it to compare
      // with.
      EXPECT_GE(feeds[i - 1]["g_over_t_dbk"], row["g_over_t_dbk"]);
    }
    const std::string model = row["model"];
    // rfind with position 0 is a test for a prefix. The part after cos: and can: is the program's
    // choice and is left open, while the horn, helix and patch must match whole.
    cosine = cosine || model.rfind("cos:", 0) == 0;
    horn = horn || model == "w2imu";
    can = can || model.rfind("can:", 0) == 0;
    helix = helix || model == helixModel;
    patch = patch || model == "patch:air";
    // The row's model given as --feed is the same station.
    SCOPED_TRACE(model);
    // Starts the program again for each row. The model's name must carry all that defines the
    // feed: a parameter rounded in the name would give a slightly different G/T and fail the
    // near-exact comparison.
    const Json alone = RunJson(With(dish, {"--feed", model}));
    EXPECT_DOUBLE_EQ(alone["g_over_t_dbk"].get<double>(), row["g_over_t_dbk"].get<double>());
    EXPECT_DOUBLE_EQ(alone["sun_y_db"].get<double>(), row["sun_y_db"].get<double>());
  }
  // Checked after the loop, because the order of the rows depends on their G/T and a family may
  // turn up anywhere.
  EXPECT_TRUE(cosine && horn && can && helix && patch);
}

// Adds nothing to the fixture but a suite name of its own. Runs take place in folder_, so the bare
// file names in the tests land there.
class NoisePlotTest : public ScratchFolderTest {};

TEST_F(NoisePlotTest, DrawsGainAndGOverTWithTheirBestMarked) {
  const std::vector<std::string> dish = {"noise", "--band", "23cm",  "--diameter", "3",  "--fd",
                                         "0.4",   "--feed", "cos:2", "--lna-nf",   "0.4"};
  const RunResult svg = Run(With(dish, {"--plot", "noise.svg"}));
  ASSERT_EQ(svg.status, 0) << svg.err;
  const std::string drawing = ReadWholeFile(folder_ + "/noise.svg");
  for (const char* shown : {"gain (dBi)", "G/T (dB/K)", "F/D (focal distance / diameter)",
                            "best F/D for gain", "best F/D for G/T", "this dish: F/D 0.400",
                            // cos^2's best F/D for gain, as tarvone feed gives it.
                            "best F/D 0.385"}) {
    // The labels are searched for in the SVG as text, so they have to be written as whole strings
    // and not as outlines or split between elements.
    EXPECT_NE(drawing.find(shown), std::string::npos) << shown;
  }
  // Black and grey, as the feed's plot.
  for (const char* colour : {"#ff0000", "#00ff00", "#0000ff", "red", "blue"}) {
    EXPECT_EQ(drawing.find(std::string("stroke=\"") + colour), std::string::npos) << colour;
  }
  const RunResult png = Run(With(dish, {"--plot", "noise.png"}));
  ASSERT_EQ(png.status, 0) << png.err;
  // The PNG signature's first four bytes. The hex escape ends at P, which is no hex digit; a
  // letter from A to F in its place would be read as part of the escape.
  EXPECT_EQ(ReadWholeFile(folder_ + "/noise.png").substr(0, 4), "\x89PNG");
  // An existing file is never replaced.
  const RunResult again = Run(With(dish, {"--plot", "noise.png"}));
  // Depends on the run before it, which left noise.png in the same folder.
  EXPECT_NE(again.status, 0);
}

// ExpectRefused also requires the folder to be empty, so neither refusal may come after a file was
// opened. The second command has its feed, which leaves the file's ending as the only thing to
// object to.
TEST_F(NoisePlotTest, RefusesWithoutAFeedOrWithAnotherName) {
  const std::vector<std::string> dish = {"noise", "--band", "23cm",     "--diameter", "3",
                                         "--fd",  "0.4",    "--lna-nf", "0.4"};
  ExpectRefused(With(dish, {"--plot", "noise.svg"}), "--plot needs --feed");
  ExpectRefused(With(dish, {"--feed", "cos:2", "--plot", "noise.pdf"}), "must end in .svg or .png");
}

// One bad command line: the words added to a sound one, and a piece of the message expected on
// stderr. The piece is matched as a substring, so it can be as short as an option's name.
struct Refused {
  const char* name;
  std::vector<std::string> more;
  const char* says;  // the option and its limit, or why
};

// Names the case in a failure, as for Figure.
void PrintTo(const Refused& refused, std::ostream* os) {
  *os << refused.name;
}

// TestWithParam would bring in a second ::testing::Test base beside the one in ScratchFolderTest,
// so only the parameter interface is added.
class NoiseRefusalTest : public ScratchFolderTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(NoiseRefusalTest, RefusesWithTheLimitAndWritesNothing) {
  const Refused& refused = GetParam();
  std::vector<std::string> args = {"noise", "--frequency", "1296MHz", "--diameter", "3"};
  // A receiver unless the case is about the receiver.
  bool receiver = false;
  // Looks for either receiver option among the case's words, so that the default LNA added below
  // doesn't clash with the one under test.
  for (const std::string& word : refused.more) {
    receiver = receiver || word == "--lna-nf" || word == "--lna-temp";
  }
  if (!receiver) args = With(args, {"--lna-nf", "0.5"});
  // --output gives the program a file it could create, which makes the empty folder checked by
  // ExpectRefused mean something.
  ExpectRefused(With(With(args, refused.more), {"--output", "out.txt"}), refused.says);
}

// Cases about one option's limit also carry what that option needs, such as --flux 80 beside
// --sun-size, so that the refusal is for the limit. Two are told apart by reason: a measured Y of
// 0 dB is out of range, while -2 dB is a ratio of 0.63, less noise on the sun than off it, and
// must be answered with "below 0 K". In efficiency_above_spillover both values are within their
// own limits and only the pair is refused.
INSTANTIATE_TEST_SUITE_P(
    BadInput, NoiseRefusalTest,
    ::testing::Values(
        Refused{
            "lna_zero_kelvin", {"--lna-temp", "0"}, "--lna-temp 0 is outside 0.001 to 100000 K"},
        Refused{"sky_negative", {"--sky", "-3"}, "--sky -3 is outside 0 to 100000 K"},
        Refused{
            "ground_zero", {"--ground-temp", "0"}, "--ground-temp 0 is outside 0.001 to 100000 K"},
        Refused{"moon_negative",
                {"--moon-temp", "-225"},
                "--moon-temp -225 is outside 0.001 to 100000 K"},
        Refused{"efficiency_zero", {"--efficiency", "0"}, "--efficiency 0 is outside 0.001 to 1"},
        Refused{"efficiency_above_one",
                {"--efficiency", "1.2"},
                "--efficiency 1.2 is outside 0.001 to 1"},
        Refused{"spillover_above_one",
                {"--spillover", "1.01"},
                "--spillover 1.01 is outside 0.001 to 1"},
        Refused{"efficiency_above_spillover",
                {"--efficiency", "0.8", "--spillover", "0.7"},
                "above the spillover 0.7"},
        Refused{
            "noise_figure_negative", {"--lna-nf", "-0.1"}, "--lna-nf -0.1 is outside 0 to 20 dB"},
        Refused{"noise_figure_high", {"--lna-nf", "21"}, "--lna-nf 21 is outside 0 to 20 dB"},
        Refused{"loss_high", {"--line-loss", "31"}, "--line-loss 31 is outside 0 to 30 dB"},
        Refused{"loss_negative", {"--line-loss", "-1"}, "--line-loss -1 is outside 0 to 30 dB"},
        Refused{"flux_low", {"--flux", "0.5"}, "--flux 0.5 is outside 1 to 100000 SFU"},
        Refused{"flux_high", {"--flux", "200000"}, "--flux 200000 is outside 1 to 100000 SFU"},
        Refused{"sun_small",
                {"--flux", "80", "--sun-size", "0.05"},
                "--sun-size 0.05 is outside 0.1 to 5 deg"},
        Refused{"moon_large", {"--moon-size", "6"}, "--moon-size 6 is outside 0.1 to 5 deg"},
        Refused{"measured_y_zero",
                {"--flux", "80", "--measured-y", "0"},
                "--measured-y 0 is outside 0.001 to 60 dB"},
        Refused{"measured_y_negative", {"--flux", "80", "--measured-y", "-2"}, "below 0 K"},
        Refused{"measured_y_without_sun", {"--measured-y", "10"}, "--measured-y needs the sun's"},
        Refused{"flux_at_equal", {"--flux-at", "1415:65,1415:70"}, "the two frequencies are equal"},
        Refused{"flux_at_far", {"--flux-at", "245:20,410:30"}, "too far to extrapolate"},
        Refused{"flux_at_not_pairs", {"--flux-at", "1415:65"}, "is not F1:S1,F2:S2"},
        Refused{"flux_at_bad_flux",
                {"--flux-at", "1415:0,2695:80"},
                "--flux-at F1 flux 0 is outside 1 to 100000 SFU"},
        Refused{"both_fluxes", {"--flux", "80", "--flux-at", "1415:65,2695:80"}, "--flux"},
        Refused{"correction_unknown",
                {"--flux", "80", "--beam-correction", "gauss"},
                "is not one of disc, empirical, none"},
        Refused{"gain_without_next", {"--lna-gain", "30"}, "--lna-gain needs --second-temp"},
        Refused{"feed_without_fd", {"--feed", "cos:2"}, "--feed needs --fd"},
        Refused{"feed_and_efficiency",
                {"--fd", "0.4", "--feed", "cos:2", "--efficiency", "0.6"},
                "not both"},
        Refused{"compare_without_fd", {"--compare-feeds"}, "--compare-feeds needs --fd"},
        Refused{"echo_without_bandwidth", {"--eme-power", "100"}, "--eme-power needs --bandwidth"},
        Refused{"mesh_leakage_positive",
                {"--mesh-leakage", "25"},
                "--mesh-leakage 25 is outside -100 to 0 dB"},
        Refused{"mesh_wire_alone", {"--wire", "1.5"}, "give --spacing"},
        Refused{"mesh_too_open", {"--wire", "1.5", "--spacing", "100"}, "--spacing"},
        Refused{"ground_share_high",
                {"--ground-share", "1.5"},
                "--ground-share 1.5 is outside 0 to 1"}));

// These commands leave out what NoiseRefusalTest puts in each of its own, the dish or the
// receiver, so they can't be rows of its table.
TEST(NoiseRefusal, TheDishAndTheReceiverMustBeGiven) {
  const RunResult receiver = RunTarvone({"noise", "--frequency", "1296MHz", "--diameter", "3"});
  EXPECT_EQ(receiver.status, 2);
  EXPECT_NE(receiver.err.find("give --lna-nf DB or --lna-temp K"), std::string::npos);
  const RunResult none = RunTarvone({"noise", "--frequency", "1296MHz", "--lna-nf", "0.5"});
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.err.find("give --diameter"), std::string::npos) << none.err;
  const RunResult small =
      RunTarvone({"noise", "--frequency", "1296MHz", "--diameter", "0.5", "--lna-nf", "0.5"});
  // At 1296 MHz a wavelength is 0.2313 m, so 0.5 m is 2.2 wavelengths, and the limit of 4 lies at
  // 0.925 m.
  EXPECT_EQ(small.status, 2);
  EXPECT_NE(small.err.find("4 wavelengths"), std::string::npos) << small.err;
  EXPECT_EQ(small.out, "");
}

}  // namespace
}  // namespace tarvone::testing
