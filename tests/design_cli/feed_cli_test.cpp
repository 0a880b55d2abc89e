// The feed's efficiency through the real executable: the worked figures read back from
// its JSON, the dish's report kept whole in front of the new section, a pattern file that
// samples cos^4, the plot, and the refusals.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "design_cli/run_json.h"
#include "design_cli/run_tarvone.h"

namespace tarvone::testing {
namespace {

using Json = nlohmann::json;

// One number to read back from a run. The args leave out --format, which RunJson adds. The name
// ends up in the test's name, so it must be unique within its table and hold only letters, digits
// and underscores.
struct Figure {
  const char* name;
  std::vector<std::string> args;
  const char* pointer;  // into the JSON: "/efficiency/spillover"
  double expected;
  // An expected 0.916 with 5e-4 accepts 0.9155 to 0.9165, the values that round to it.
  double tolerance;  // half a unit in the figure's last digit
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Figure's namespace.
// Without it a failing case would be printed as the struct's raw bytes.
void PrintTo(const Figure& figure, std::ostream* os) {
  *os << figure.name;
}

class FeedFigureTest : public ::testing::TestWithParam<Figure> {};

TEST_P(FeedFigureTest, MatchesTheWorkedFigure) {
  const Figure& figure = GetParam();
  const Json json = RunJson(figure.args);
  const Json::json_pointer pointer(figure.pointer);
  // The object is const, so indexing cannot create a missing member. Stopping here makes an absent
  // figure fail with its pointer instead of reaching that lookup, also when RunJson gave back an
  // empty object.
  ASSERT_TRUE(json.contains(pointer)) << figure.pointer;
  EXPECT_NEAR(json[pointer].get<double>(), figure.expected, figure.tolerance);
}

// A 1 m dish of F/D 0.4 at 10.368 GHz under cos^2 with a 0.1 m shadow and 0.5 mm rms.
const std::vector<std::string> kTenGhz = {
    "dish",  "--frequency", "10.368", "--diameter",    "1",  "--fd", "0.4", "--feed",
    "cos:2", "--blockage",  "0.1",    "--surface-rms", "0.5"};
// At F/D 0.5 the rim is 2 atan(1 / (4 x 0.5)) = 53.13 degrees off the axis, where the cosine is
// exactly 0.6.
const std::vector<std::string> kCos4 = {"feed", "--feed", "cos:4", "--fd", "0.5"};
// 24 mm is 0.8 wavelengths at 0.8 c / 24 mm = 9.993081933 GHz.
const std::vector<std::string> kCan = {"feed",        "--feed", "can:24mm", "--frequency",
                                       "9.993081933", "--fd",   "0.4"};

// The rim at F/D 0.4 has cosine 0.4382, so the spillover factor is 1 - 0.4382^3 = 0.916 and the
// edge taper 20 log10(0.4382) = -7.17 dB. The longer path to the rim adds 20 log10((1 + 0.4382) /
// 2) = -2.86 dB, giving -10.03. The total is the product of the four factors: 0.916 x 0.903 x
// 0.967 x 0.954 = 0.763.
INSTANTIATE_TEST_SUITE_P(
    Dish, FeedFigureTest,
    ::testing::Values(
        Figure{"spillover", kTenGhz, "/efficiency/spillover", 0.916, 5e-4},
        Figure{"taper", kTenGhz, "/efficiency/taper", 0.903, 5e-4},
        Figure{"blockage", kTenGhz, "/efficiency/blockage", 0.967, 5e-4},
        Figure{"surface", kTenGhz, "/efficiency/surface", 0.954, 5e-4},
        Figure{"total", kTenGhz, "/efficiency/total", 0.763, 5e-4},
        Figure{"gain", kTenGhz, "/efficiency/gain_dbi", 39.54, 5e-3},
        Figure{"edge", kTenGhz, "/efficiency/edge_taper_db", -7.17, 5e-3},
        Figure{"edge_space", kTenGhz, "/efficiency/edge_taper_with_space_db", -10.03, 5e-3},
        Figure{"best_fd", kTenGhz, "/efficiency/best_fd", 0.385, 5e-4},
        Figure{"best_fd_efficiency", kTenGhz, "/efficiency/best_fd_efficiency", 0.829, 5e-4},
        Figure{"best_n", kTenGhz, "/efficiency/best_n", 2.11, 5e-3},
        Figure{"best_n_beamwidth", kTenGhz, "/efficiency/best_n_beamwidth_deg", 141, 0.5},
        Figure{"best_n_efficiency", kTenGhz, "/efficiency/best_n_efficiency", 0.827, 5e-4}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Feed, FeedFigureTest,
    ::testing::Values(
        Figure{"cos4_spillover", kCos4, "/rows/0/spillover", 0.922, 5e-4},
        Figure{"cos4_taper", kCos4, "/rows/0/taper", 0.889, 5e-4},
        Figure{"cos4_product", kCos4, "/rows/0/product", 0.820, 5e-4},
        Figure{"cos4_edge", kCos4, "/rows/0/edge_taper_db", -8.87, 5e-3},
        Figure{"cos4_edge_space", kCos4, "/rows/0/edge_taper_with_space_db", -10.81, 5e-3},
        Figure{"cos4_best_fd", kCos4, "/best_fd", 0.498, 5e-4},
        Figure{"cos8_best_fd", {"feed", "--feed", "cos:8"}, "/best_fd", 0.669, 5e-4},
        Figure{"cos8_at_best", {"feed", "--feed", "cos:8"}, "/best_fd_efficiency", 0.816, 5e-4},
        Figure{"can_best_fd", kCan, "/best_fd", 0.359, 5e-4},
        Figure{"can_at_best", kCan, "/best_fd_efficiency", 0.690, 5e-4},
        Figure{"w2imu_exponent", {"feed", "--feed", "w2imu"}, "/feed_exponent", 4.33, 5e-3},
        // -10 dB full beamwidth 141 degrees: N = -1 / log10(cos 70.5 deg) = 2.1
        Figure{"bw10_exponent", {"feed", "--feed", "bw10:141"}, "/feed_exponent", 2.10, 5e-3}),
    [](const auto& info) { return std::string(info.param.name); });

// There is no --feed here, so a run of this alone gives the plain dish report. Tests append the
// feed's options through With.
const std::vector<std::string> kDish = {"dish", "--frequency", "10.368", "--diameter",
                                        "1",    "--fd",        "0.4"};

// The first list is taken by value, so the shared constants are never changed. Inside this unnamed
// namespace the name hides the With of run_tarvone.h.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The dish's own report, the results file first, comes out whole and unchanged before the
// feed's section, in every format; a feed other than the W2IMU horn the results file
// describes is told in a few lines ahead of it, so that nobody takes that horn for the feed.
TEST(FeedReportTest, KeepsTheDishReportWholeInFront) {
  for (const char* format : {"text", "csv"}) {
    for (const char* feed : {"w2imu", "cos:4"}) {
      const std::string label = std::string(format) + " " + feed;
      const RunResult plain = RunTarvone(With(kDish, {"--format", format}));
      const RunResult fed = RunTarvone(With(kDish, {"--format", format, "--feed", feed}));
      ASSERT_EQ(plain.status, 0) << plain.err;
      ASSERT_EQ(fed.status, 0) << fed.err;
      const std::size_t at = fed.out.find(plain.out);
      ASSERT_NE(at, std::string::npos) << label;
      const std::string before = fed.out.substr(0, at);
      const std::string added = fed.out.substr(at + plain.out.size());
      if (std::string(format) == "text" && std::string(feed) != "w2imu") {
        EXPECT_EQ(before.rfind("Feed cos:4 on this dish: total efficiency ", 0), 0u) << before;
        EXPECT_NE(before.find("W2IMU"), std::string::npos) << before;
        EXPECT_EQ(before.substr(before.size() - 4), "\r\n\r\n") << before;
      } else {
        EXPECT_EQ(before, "") << label;
      }
      if (std::string(format) == "text") {
        EXPECT_EQ(
            added.rfind(std::string("\r\nEfficiency with this feed\r\nFeed ") + feed + ": ", 0), 0u)
            << added;
      } else {
        // An empty line, then a header and a row of values.
        EXPECT_EQ(added.rfind("\r\nfeed_model,feed_description,shadow_source,notes,", 0), 0u)
            << added;
        EXPECT_NE(added.find(",spillover,taper,spillover_taper,"), std::string::npos);
        EXPECT_NE(added.find(std::string("\r\n") + feed + ","), std::string::npos);
      }
    }
  }
  // JSON: the same but for the feed's object and, for a feed not the horn, its summary.
  Json summarised = RunJson(With(kDish, {"--feed", "can:24mm"}));
  ASSERT_TRUE(summarised.contains("feed"));
  EXPECT_EQ(summarised["feed"]["feed_model"], "can:24mm");
  EXPECT_EQ(summarised["feed"]["summary"].size(), 3u);
  summarised.erase("feed");
  summarised.erase("efficiency");
  EXPECT_EQ(summarised, RunJson(kDish));
  Json plain = RunJson(kDish);
  Json fed = RunJson(With(kDish, {"--feed", "w2imu"}));
  ASSERT_TRUE(fed.contains("efficiency"));
  const Json efficiency = fed["efficiency"];
  fed.erase("efficiency");
  EXPECT_EQ(fed, plain);
  for (const char* key : {"spillover", "taper", "blockage", "surface", "total", "gain_dbi",
                          "edge_taper_db", "edge_taper_with_space_db", "best_fd"}) {
    EXPECT_TRUE(efficiency.contains(key)) << key;
  }
  // w2imu is the published horn, said so; its shadow is the dish's own horn's diameter.
  EXPECT_NE(efficiency["feed_description"].get<std::string>().find("W2IMU"), std::string::npos);
  EXPECT_EQ(efficiency["shadow_source"], "the horn's diameter");
  EXPECT_NEAR(efficiency["shadow_diameter_m"].get<double>(),
              plain["horn_diameter_b_mm"].get<double>() / 1000, 1e-12);
}

// One figure for the gain at 55 %: the feed's section quotes the results file's (39.708 dB
// for a 1.2 m dish of F/D 0.4 at 10.368 GHz, which the results file shows as 39.70).
TEST(FeedReportTest, QuotesTheResultsFilesGainAt55Percent) {
  const RunResult run = RunTarvone(
      {"dish", "--frequency", "10.368", "--diameter", "1.2", "--fd", "0.4", "--feed", "can:24mm"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> figures;
  for (std::size_t at = run.out.find("55%"); at != std::string::npos;
       at = run.out.find("55%", at + 1)) {
    const std::size_t end = run.out.find(" dB", at);
    figures.push_back(
        run.out.substr(run.out.rfind(' ', end - 1) + 1, end - run.out.rfind(' ', end - 1) - 1));
  }
  EXPECT_EQ(figures, (std::vector<std::string>{"39.70", "39.70"})) << run.out;
}

// GoogleTest builds a new fixture for each test, so no two tests share a folder. Tests hand
// folder_ to RunTarvone as the working folder. Left to make its own, RunTarvone would delete it
// before returning, and the files written there could not be read.
class FeedFileTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = MakeScratchFolder(); }
  void TearDown() override { RemoveFolder(folder_); }
  std::string folder_;
};

// cos^4 every degree to 89 degrees (-78 dB there), in dB of power.
TEST_F(FeedFileTest, PatternSamplingCos4GivesItsBudget) {
  {
    // The enclosing block ends the stream's life, so the file is flushed and closed before the
    // program opens it.
    std::ofstream file(folder_ + "/cos4.csv");
    file << "angle_deg,level_db\n";
    for (int degree = 0; degree <= 89; ++degree) {
      // In dB, cos^4 is 10 log10(cos^4) = 40 log10(cos), for instance -12.04 at 60 degrees. At 90
      // degrees the cosine is 0 and has no level in dB, so the samples stop at 89.
      file << degree << "," << 40 * std::log10(std::cos(degree * M_PI / 180)) << "\n";
    }
  }
  RunOptions options;
  options.directory = folder_;
  // The range includes both ends: 0.3, 0.4, 0.5, 0.6, 0.7 and 0.8 make the six rows expected
  // below. The shadow is a tenth of the diameter.
  const std::vector<std::string> rows = {"--fd-range", "0.3:0.8:0.1", "--diameter",
                                         "1",          "--blockage",  "0.1"};
  // The pattern is named without a folder, so it is found only because the run's working folder is
  // folder_.
  const Json sampled = RunJson(With({"feed", "--feed", "pattern:cos4.csv"}, rows), options);
  const Json exact = RunJson(With({"feed", "--feed", "cos:4"}, rows), options);
  // The loop indexes six rows in both results, and reading past the end of a const array is
  // undefined, so both sizes are settled first.
  ASSERT_EQ(sampled["rows"].size(), 6u);
  ASSERT_EQ(exact["rows"].size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    for (const char* key : {"spillover", "taper", "blockage", "product"}) {
      // The share of a cos^4 feed's power beyond 89 degrees is cos(89 deg)^5, about 1.6e-9. The
      // tolerance is therefore room for the one-degree sampling, not for the missing last degree.
      EXPECT_NEAR(sampled["rows"][i][key].get<double>(), exact["rows"][i][key].get<double>(), 1e-3)
          << key << " at F/D " << exact["rows"][i]["fd_ratio"];
    }
  }
  EXPECT_NEAR(sampled["best_fd"].get<double>(), exact["best_fd"].get<double>(), 1e-3);
  // Exactly one note is expected, so any further note for pattern files must be added here too.
  ASSERT_EQ(sampled["notes"].size(), 1u);
  EXPECT_EQ(sampled["notes"][0], "the pattern is given up to 89 degrees; no power is taken beyond");
}

// Behind the can both planes' fields meet on the axis: E(180) = H(180) = (1 - b/k) J1'(0)
// against (1 + b/k) J1'(0) in front, so with b/k = sqrt(1 - (1.841184 / 0.8 pi)^2) =
// 0.68068 the level there is 20 log10(0.31932 / 1.68068) = -14.425 dB in both. Past its
// null the H-plane field turns over in phase: a level, not nothing, in every format.
TEST_F(FeedFileTest, CanPatternPastItsNullIsALevelInEveryFormat) {
  RunOptions options;
  options.directory = folder_;
  const Json json = RunJson(kCan, options);
  const Json& pattern = json["pattern"];
  // Calling back() on an empty array is undefined, hence the fatal check.
  ASSERT_FALSE(pattern.empty());
  const Json& behind = pattern.back();
  EXPECT_EQ(behind["angle_deg"].get<double>(), 180.0);
  EXPECT_NEAR(behind["e_plane_db"].get<double>(), -14.425, 5e-3);
  EXPECT_NEAR(behind["h_plane_db"].get<double>(), -14.425, 5e-3);
  for (const Json& row : pattern) {
    // JSON has no way to write an infinite number, so a lost level would show up as null or text,
    // which is_number rejects.
    EXPECT_TRUE(row["h_plane_db"].is_number()) << row.dump();
    EXPECT_TRUE(row["e_plane_db"].is_number()) << row.dump();
  }
  for (const char* format : {"text", "csv"}) {
    const RunResult run = RunTarvone(With(kCan, {"--format", format}), options);
    ASSERT_EQ(run.status, 0) << run.err;
    // These look through the whole output, words included: a heading with "information" in it
    // would fail as well. The doubled comma stands for an empty cell in a CSV row.
    EXPECT_EQ(run.out.find("inf"), std::string::npos) << format;
    EXPECT_EQ(run.out.find("nan"), std::string::npos) << format;
    EXPECT_EQ(run.out.find(",,"), std::string::npos) << format;
  }
}

// The plot's SVG read back: each curve by its id, the grid lines of each panel and the
// numbers of their ticks, so that a curve's height is read as the axis says.
struct PlotReading {
  std::map<std::string, std::vector<std::pair<double, double>>> curves;
  struct Line {
    double x1, y1, x2, y2;
  };
  std::vector<Line> grid;
  struct Tick {
    double x, y, value;
    bool onTheLeft;  // of its axis (a value), else below it (an abscissa)
  };
  std::vector<Tick> ticks;

  explicit PlotReading(const std::string& svg) {
    const std::regex curve(R"re(<path id="([^"]+)" d="([^"]+)")re");
    const std::regex point(R"re([ML] ([-0-9.]+) ([-0-9.]+))re");
    for (std::sregex_iterator c(svg.begin(), svg.end(), curve), end; c != end; ++c) {
      const std::string d = (*c)[2];
      for (std::sregex_iterator p(d.begin(), d.end(), point); p != end; ++p) {
        curves[(*c)[1]].emplace_back(std::stod((*p)[1]), std::stod((*p)[2]));
      }
    }
    const std::regex line(
        R"re(<path d="M ([-0-9.]+) ([-0-9.]+) L ([-0-9.]+) ([-0-9.]+)" fill="none" stroke="#666666" stroke-width="0.1"/>)re");
    for (std::sregex_iterator l(svg.begin(), svg.end(), line), end; l != end; ++l) {
      grid.push_back(
          {std::stod((*l)[1]), std::stod((*l)[2]), std::stod((*l)[3]), std::stod((*l)[4])});
    }
    const std::regex tick(
        R"re(<text x="([-0-9.]+)" y="([-0-9.]+)" font-size="3.2" text-anchor="(end|middle)">([-0-9.]+)</text>)re");
    for (std::sregex_iterator t(svg.begin(), svg.end(), tick), end; t != end; ++t) {
      ticks.push_back(
          {std::stod((*t)[1]), std::stod((*t)[2]), std::stod((*t)[4]), (*t)[3] == "end"});
    }
  }

  // The value of curve id at abscissa value at, in the panel left or right of the middle x.
  double At(const std::string& id, double at, bool leftPanel, double middle) const {
    const auto inPanel = [&](double x) { return (x < middle) == leftPanel; };
    // The horizontal grid lines from the axis's foot up, and its ticks in the same order.
    std::vector<double> rows;
    for (const Line& l : grid) {
      if (l.y1 == l.y2 && inPanel(l.x1)) rows.push_back(l.y1);
    }
    std::sort(rows.rbegin(), rows.rend());
    std::vector<Tick> values, abscissas;
    for (const Tick& t : ticks) {
      if (inPanel(t.x)) (t.onTheLeft ? values : abscissas).push_back(t);
    }
    std::sort(values.begin(), values.end(), [](const Tick& a, const Tick& b) { return a.y > b.y; });
    std::sort(abscissas.begin(), abscissas.end(),
              [](const Tick& a, const Tick& b) { return a.x < b.x; });
    EXPECT_EQ(rows.size(), values.size()) << id;
    EXPECT_GE(abscissas.size(), 2u) << id;
    if (rows.size() != values.size() || rows.size() < 2 || abscissas.size() < 2) return NAN;
    const double x = abscissas.front().x + (at - abscissas.front().value) /
                                               (abscissas.back().value - abscissas.front().value) *
                                               (abscissas.back().x - abscissas.front().x);
    const auto& points = curves.at(id);
    for (std::size_t i = 1; i < points.size(); ++i) {
      const auto [x0, y0] = points[i - 1];
      const auto [x1, y1] = points[i];
      if (x < x0 || x > x1) continue;
      const double y = y0 + (x - x0) / (x1 - x0) * (y1 - y0);
      return values.front().value + (y - rows.front()) / (rows.back() - rows.front()) *
                                        (values.back().value - values.front().value);
    }
    ADD_FAILURE() << id << " does not reach " << at;
    return NAN;
  }
};

// Each curve where the axes put it: for cos^2 at F/D 0.4 spillover 91.6 %, taper 90.3 % and
// their product 82.7 %, and the pattern 20 log10(cos 30 deg) = -1.25 dB and
// 20 log10(cos 60 deg) = -6.02 dB off the axis.
TEST_F(FeedFileTest, PlotDrawsEachCurveAtItsValues) {
  RunOptions options;
  options.directory = folder_;
  const RunResult run =
      RunTarvone({"feed", "--feed", "cos:2", "--fd", "0.4", "--plot", "cos2.svg"}, options);
  ASSERT_EQ(run.status, 0) << run.err;
  const PlotReading plot(ReadWholeFile(folder_ + "/cos2.svg"));
  constexpr double kMiddle = 297.0 / 2;  // of the A4 sheet across, between the panels
  const struct {
    const char* id;
    double at, value, tolerance;
    bool left;
  } cases[] = {
      {"spillover", 0.4, 91.6, 0.1, true},       {"taper", 0.4, 90.3, 0.1, true},
      {"spillover-taper", 0.4, 82.7, 0.1, true}, {"e-plane", 30, -1.25, 0.02, false},
      {"e-plane", 60, -6.02, 0.02, false},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(plot.curves.count(c.id)) << c.id;
    EXPECT_NEAR(plot.At(c.id, c.at, c.left, kMiddle), c.value, c.tolerance)
        << c.id << " at " << c.at;
  }
}

// Both curves with their axes, units, the best F/D and the rim's angle, as text in the SVG;
// the PNG a picture of the sheet at 6 pixels to the millimetre.
TEST_F(FeedFileTest, PlotCarriesItsLabels) {
  RunOptions options;
  options.directory = folder_;
  const RunResult svg =
      RunTarvone({"feed", "--feed", "cos:2", "--fd", "0.4", "--plot", "cos2.svg"}, options);
  ASSERT_EQ(svg.status, 0) << svg.err;
  const std::string drawing = ReadWholeFile(folder_ + "/cos2.svg");
  for (const char* label :
       {"F/D (focal distance / diameter)", "efficiency (%)", "angle off the feed's axis (degrees)",
        "relative level (dB)", "best F/D 0.385: 82.9 %", "rim 64.0° (F/D 0.400)",
        "this dish: F/D 0.400", "spillover × taper", "taper (illumination)", "Feed cos:2"}) {
    EXPECT_NE(drawing.find(label), std::string::npos) << label;
  }
  const RunResult png = RunTarvone({"feed", "--feed", "can:24mm", "--frequency", "9.993081933",
                                    "--plot", "can.PNG", "--output", "can.txt"},
                                   options);
  ASSERT_EQ(png.status, 0) << png.err;
  EXPECT_EQ(png.out, "");
  const std::string picture = ReadWholeFile(folder_ + "/can.PNG");
  ASSERT_GT(picture.size(), 24u);
  EXPECT_EQ(picture.substr(0, 8), "\x89PNG\r\n\x1a\n");
  const auto bigEndian = [&picture](std::size_t at) {
    return (static_cast<unsigned char>(picture[at]) << 24) |
           (static_cast<unsigned char>(picture[at + 1]) << 16) |
           (static_cast<unsigned char>(picture[at + 2]) << 8) |
           static_cast<unsigned char>(picture[at + 3]);
  };
  EXPECT_EQ(bigEndian(16), 1782u);  // A4 across, 297 mm
  EXPECT_EQ(bigEndian(20), 1260u);  // 210 mm
  EXPECT_EQ(DirectoryEntries(folder_),
            (std::vector<std::string>{"can.PNG", "can.txt", "cos2.svg"}));
}

// One command line that must be turned down. PATTERNS in the args or the message stands for a
// folder whose name is known only once the test has made it.
struct Refusal {
  const char* name;
  std::vector<std::string> args;
  const char* message;  // stderr after "tarvone: ", without the line end
};

void PrintTo(const Refusal& refusal, std::ostream* os) {
  *os << refusal.name;
}

// FeedFileTest already derives from ::testing::Test. Adding TestWithParam would bring in a second
// Test base, so only the parameter interface is added.
class FeedRefusalTest : public FeedFileTest, public ::testing::WithParamInterface<Refusal> {};

// The pattern files sit in a folder of their own, so the run's folder stays empty.
TEST_P(FeedRefusalTest, ExitsTwoNamingTheValueAndWritesNothing) {
  const std::string patterns = MakeScratchFolder();
  std::ofstream(patterns + "/bad.csv") << "angle,level\n0,0\n10,-1\n20,-3 dB\n";
  std::ofstream(patterns + "/short.csv") << "0,0\n10,-1\n40,-6\n";
  std::ofstream(patterns + "/near_axis.csv") << "0,0\n1e-30,-3\n";
  std::ofstream(patterns + "/pinpoint.csv") << "0,300\n0.01,-300\n4,-300\n";
  ASSERT_EQ(::mkfifo((patterns + "/fifo").c_str(), 0600), 0);  // no writer ever opens it
  const auto placed = [&patterns](std::string text) {
    for (auto at = text.find("PATTERNS"); at != std::string::npos; at = text.find("PATTERNS")) {
      text.replace(at, 8, patterns);
    }
    return text;
  };
  std::vector<std::string> args;
  for (const std::string& arg : GetParam().args) args.push_back(placed(arg));
  args.insert(args.end(), {"--output", "out.txt"});
  RunOptions options;
  options.directory = folder_;
  const RunResult run = RunTarvone(args, options);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "tarvone: " + placed(GetParam().message) + "\n");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(DirectoryEntries(folder_), std::vector<std::string>{});
  RemoveFolder(patterns);
}

INSTANTIATE_TEST_SUITE_P(
    Feeds, FeedRefusalTest,
    ::testing::Values(
        Refusal{"unknown_model", With(kDish, {"--feed", "horn:3"}),
                "--feed \"horn:3\" is not a feed model (cos:N, bw10:DEG, w2imu, can:DIAMETER, "
                "helix:TURNS[:PITCH], patch:SUBSTRATE or pattern:FILE)"},
        Refusal{"n_zero", With(kDish, {"--feed", "cos:0"}),
                "--feed cos:0: N 0 is not above 0 (the power pattern cos^N needs N above 0)"},
        Refusal{"n_negative",
                {"feed", "--feed", "cos:-2.5"},
                "--feed cos:-2.5: N -2.5 is not above 0 (the power pattern cos^N needs N above 0)"},
        // N = -1 / log10(cos 5 degrees) = 603.95 for the narrowest beamwidth, 10 degrees;
        // a far larger N once gave NaN for the taper.
        Refusal{"n_beyond_narrowest",
                {"feed", "--feed", "cos:1e57"},
                "--feed cos:1e57: N 1e+57 is above 603.95 (a -10 dB beamwidth under 10 degrees, "
                "the narrowest)"},
        Refusal{"beamwidth_narrow", With(kDish, {"--feed", "bw10:9.9"}),
                "--feed bw10:9.9: the beamwidth 9.9 degrees is below the narrowest, 10 degrees"},
        Refusal{"beamwidth_wide",
                {"feed", "--feed", "bw10:300.1"},
                "--feed bw10:300.1: the beamwidth 300.1 degrees is not under 180 degrees (a cos^N "
                "feed has nothing beyond 90 degrees off its axis, so its -10 dB points are within "
                "90)"},
        Refusal{"blockage_whole_dish", With(kDish, {"--feed", "cos:2", "--blockage", "100cm"}),
                "--blockage 100cm is not smaller than --diameter 1 m: the shadow would cover the "
                "whole dish"},
        // A feed's own shadow covering the dish once ended the program on an exception.
        Refusal{"can_shadow_whole_dish",
                {"dish", "--band", "23cm", "--diameter", "1", "--fd", "0.4", "--feed", "can:1.2m"},
                "--feed can:1.2m casts a shadow 1.200 m across (the can's diameter), not smaller "
                "than --diameter 1 m; give a smaller shadow with --blockage"},
        // Ten wavelengths at 10.368 GHz are 289.2 mm; a can of kilometres took minutes.
        Refusal{"can_far_too_large",
                {"feed", "--feed", "can:5207591mm", "--frequency", "10.368"},
                "--feed can:5207591mm is above 10 wavelengths across (289.2 mm at 10.368 GHz): a "
                "can that large is no feed for a dish"},
        // The horn scaled for 1.296 GHz is 300.7 mm across.
        Refusal{"horn_shadow_whole_dish",
                {"feed", "--feed", "w2imu", "--band", "23cm", "--diameter", "0.3"},
                "--feed w2imu casts a shadow 0.301 m across (the horn's diameter), not smaller "
                "than --diameter 0.3 m; give a smaller shadow with --blockage"},
        Refusal{"blockage_without_feed", With(kDish, {"--blockage", "0.1"}),
                "--blockage is for a --feed; none was given"},
        Refusal{"can_below_cut_off", With(kDish, {"--feed", "can:16.9mm"}),
                "--feed can:16.9mm is not above the TE11 cut-off, 0.586 wavelengths across (16.95 "
                "mm at 10.368 GHz): no wave travels in a smaller can"},
        // Far past 50 GHz a can is so many wavelengths across that it took minutes.
        Refusal{"frequency_high",
                {"feed", "--feed", "can:96mm", "--frequency", "888712", "--diameter", "0.1"},
                "--frequency 888712 GHz is above the highest frequency 50.00 GHz"},
        Refusal{"can_without_frequency",
                {"feed", "--feed", "can:24mm"},
                "--feed can:24mm needs the frequency: the can's pattern is set by its diameter in "
                "wavelengths"},
        Refusal{"pattern_missing", With(kDish, {"--feed", "pattern:PATTERNS/none.csv"}),
                "--feed pattern:PATTERNS/none.csv: cannot read PATTERNS/none.csv: No such file or "
                "directory"},
        Refusal{"pattern_bad_level",
                {"feed", "--feed", "pattern:PATTERNS/bad.csv"},
                "--feed pattern:PATTERNS/bad.csv: PATTERNS/bad.csv, line 4: the level \"-3 dB\" is "
                "not a number"},
        Refusal{"pattern_short_of_rim", With(kDish, {"--feed", "pattern:PATTERNS/short.csv"}),
                "--feed pattern:PATTERNS/short.csv puts the rim at 64.0 degrees off the feed's "
                "axis, beyond its pattern's end at 40.0 degrees (an F/D of at least 0.687 is "
                "within it)"},
        // Not files of a table: each refused at once, a device read no further than 4 MB.
        Refusal{"pattern_directory",
                {"feed", "--feed", "pattern:PATTERNS"},
                "--feed pattern:PATTERNS: PATTERNS is a directory, not a pattern table"},
        Refusal{"pattern_endless_device",
                {"feed", "--feed", "pattern:/dev/zero"},
                "--feed pattern:/dev/zero: /dev/zero is larger than 4 MB, not a pattern table"},
        Refusal{"pattern_random_device",
                {"feed", "--feed", "pattern:/dev/urandom"},
                "--feed pattern:/dev/urandom: /dev/urandom is larger than 4 MB, not a pattern "
                "table"},
        Refusal{"pattern_fifo_without_writer",
                {"feed", "--feed", "pattern:PATTERNS/fifo"},
                "--feed pattern:PATTERNS/fifo: PATTERNS/fifo is a pipe that nothing was written "
                "to"},
        // Its default F/D rows once looped for ever, adding 0.05 to 1e30.
        Refusal{"pattern_ends_near_axis",
                {"feed", "--feed", "pattern:PATTERNS/near_axis.csv"},
                "--feed pattern:PATTERNS/near_axis.csv: PATTERNS/near_axis.csv: the pattern ends "
                "at 1e-30 degrees; it must reach 3 degrees off the axis, the rim of the longest "
                "dish (F/D 10)"},
        // All of its field within 0.01 degree, inside the shadow: its gain was -inf dB.
        Refusal{"pattern_all_in_the_shadow",
                {"feed", "--feed", "pattern:PATTERNS/pinpoint.csv", "--diameter", "1", "--blockage",
                 "0.1", "--frequency", "10"},
                "--feed pattern:PATTERNS/pinpoint.csv leaves this dish no efficiency: its field "
                "falls within the feed's shadow"},
        // Beyond 10 the budget once printed -nan, and near 0 (the rim at 180 degrees) -inf.
        Refusal{"fd_huge",
                {"feed", "--feed", "cos:2", "--fd", "1e4000"},
                "--fd 1e4000 is outside 0.05 to 10, the F/D the budget is for (a rim from 157 to "
                "2.9 degrees off the feed's axis)"},
        Refusal{"fd_rim_at_180",
                {"feed", "--feed", "can:96mm", "--frequency", "8.946", "--fd", "3e-18"},
                "--fd 3e-18 is outside 0.05 to 10, the F/D the budget is for (a rim from 157 to "
                "2.9 degrees off the feed's axis)"},
        Refusal{"fd_range_beyond",
                {"feed", "--feed", "cos:2", "--fd-range", "0.3:20:0.1"},
                "--fd-range TO 20 is outside 0.05 to 10, the F/D the budget is for (a rim from "
                "157 to 2.9 degrees off the feed's axis)"},
        Refusal{"plot_kind",
                {"feed", "--feed", "cos:2", "--plot", "budget.pdf"},
                "--plot budget.pdf: the name must end in .svg or .png"},
        Refusal{"fd_range_reversed",
                {"feed", "--feed", "cos:2", "--fd-range", "0.8:0.3:0.1"},
                "--fd-range 0.8:0.3:0.1: TO is below FROM"},
        Refusal{"feed_missing", {"feed", "--fd", "0.4"}, "give --feed"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvone::testing
