// tarvone measure through the real executable: tables written by the test from known
// paraboloids (exact, with seeded noise, tilted and shifted), their fits read back from the
// JSON and checked against published figures and against the same least squares done here
// independently; the offset dish's two-tape check; the plot; and every refusal.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "design_cli/run_tarvone.h"

namespace tarvone::testing {
namespace {

using Json = nlohmann::json;

struct Station {
  double r, depth, angle;
};

// The 3 m dish of f = 1.2 m, 468.75 mm deep: depth below the rim = 468.75 - r^2 / 4f.
constexpr double kFocal = 1200;
constexpr double kDeep = 468.75;

double DishDepth(double r) {
  return kDeep - r * r / (4 * kFocal);
}

// 15 stations on each of two radii, from 100 mm to the rim.
std::vector<Station> TwoRadii() {
  std::vector<Station> stations;
  for (const double angle : {0.0, 90.0}) {
    for (int i = 1; i <= 15; ++i) stations.push_back({100.0 * i, DishDepth(100.0 * i), angle});
  }
  return stations;
}

std::string Number(double x) {
  std::ostringstream text;
  text.precision(17);
  text << x;
  return text.str();
}

std::string RadialCsv(const std::vector<Station>& stations) {
  std::string text = "# depth below a straightedge across the rim\nradius_mm,depth_mm,angle_deg\n";
  for (const Station& s : stations) {
    text += Number(s.r) + "," + Number(s.depth) + "," + Number(s.angle) + "\n";
  }
  return text;
}

// Weighted least squares of depth = a0 + c r^2, done here on its own in long double.
struct LineFit {
  long double a0 = 0, c = 0;
  std::vector<long double> weights;
  long double Focal() const { return -1 / (4 * c); }
  long double Residual(const Station& s) const {  // towards the focus: shallower than the fit
    return a0 + c * s.r * s.r - s.depth;
  }
};

LineFit Independent(const std::vector<Station>& stations, bool weighted) {
  LineFit fit;
  long double sw = 0, su = 0, sd = 0, suu = 0, sud = 0;
  for (const Station& s : stations) {
    const long double w = weighted ? s.r : 1, u = (long double)s.r * s.r;
    fit.weights.push_back(w);
    sw += w, su += w * u, sd += w * s.depth, suu += w * u * u, sud += w * u * s.depth;
  }
  fit.c = (sw * sud - su * sd) / (sw * suu - su * su);
  fit.a0 = (sd - fit.c * su) / sw;
  return fit;
}

// The RMS of the residuals three ways, as weighted in the fit.
std::array<long double, 3> RmsOf(const std::vector<Station>& stations, const LineFit& fit,
                                 long double f) {
  long double w = 0, axial = 0, normal = 0, half = 0;
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const long double e = fit.Residual(stations[i]);
    const long double g = 1 + std::pow(stations[i].r / (2 * f), 2);
    w += fit.weights[i];
    axial += fit.weights[i] * e * e;
    normal += fit.weights[i] * e * e / g;
    half += fit.weights[i] * e * e / (g * g);
  }
  return {std::sqrt(axial / w), std::sqrt(normal / w), std::sqrt(half / w)};
}

// A seed from the machine unless TARVONE_MEASURE_SEED gives one; printed, so a failure can
// be repeated.
unsigned Seed() {
  const char* given = std::getenv("TARVONE_MEASURE_SEED");
  const unsigned seed =
      given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : std::random_device{}();
  std::cout << "TARVONE_MEASURE_SEED=" << seed << "\n";
  return seed;
}

class MeasureTest : public ScratchFolderTest {
 protected:
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ + "/" + name, std::ios::binary) << text;
  }
  Json Fit(const std::string& text, std::vector<std::string> more = {}) {
    Write("table.csv", text);
    std::vector<std::string> args = {"measure", "--points", "table.csv", "--format", "json"};
    args.insert(args.end(), more.begin(), more.end());
    const RunResult run = Run(args);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.status == 0 ? Json::parse(run.out) : Json::object();
  }
};

// The published figures: f = D^2 / 16d, and Ruze's loss 10 log10(e) (4 pi e / wavelength)^2.
TEST_F(MeasureTest, DepthAtTheCentreAndTheRimGivesFOfTheDepthFormula) {
  const Json json = Fit("radius_mm,depth_mm\n0,468.75\n1500,0\n");
  EXPECT_NEAR(json["focal_m"].get<double>(), 1.2000, 5e-5);
  EXPECT_NEAR(json["fd"].get<double>(), 0.4, 1e-12);
  EXPECT_NEAR(json["focus_from_rim_mm"].get<double>(), 1200 - 468.75, 1e-9);
}

TEST_F(MeasureTest, NoiselessStationsFitExactly) {
  for (const bool weighted : {true, false}) {
    SCOPED_TRACE(weighted ? "weighted" : "unweighted");
    const Json json =
        Fit(RadialCsv(TwoRadii()),
            weighted ? std::vector<std::string>{} : std::vector<std::string>{"--unweighted"});
    EXPECT_NEAR(json["focal_m"].get<double>(), 1.2, 1e-9);
    EXPECT_NEAR(json["depth_mm"].get<double>(), kDeep, 1e-9);
    for (const char* rms : {"rms_axial_mm", "rms_normal_mm", "rms_half_path_mm"}) {
      EXPECT_NEAR(json[rms].get<double>(), 0, 1e-9) << rms;
    }
    EXPECT_EQ(json["weighted"], weighted);
    EXPECT_EQ(json["points"].size(), 30u);
  }
}

TEST_F(MeasureTest, NoisyStationsFitAsTheSameLeastSquaresDoneApart) {
  std::mt19937 generator(Seed());
  std::normal_distribution<double> noise(0, 1.5);
  std::vector<Station> stations = TwoRadii();
  for (Station& s : stations) s.depth += noise(generator);
  for (const bool weighted : {true, false}) {
    SCOPED_TRACE(weighted ? "weighted" : "unweighted");
    const LineFit expected = Independent(stations, weighted);
    const auto rms = RmsOf(stations, expected, expected.Focal());
    const Json json = Fit(RadialCsv(stations), weighted ? std::vector<std::string>{}
                                                        : std::vector<std::string>{"--unweighted"});
    const double focal = json["focal_m"].get<double>() * 1000;
    EXPECT_NEAR(focal, expected.Focal(), 1e-3 * expected.Focal());
    EXPECT_NEAR(focal, expected.Focal(), 1e-9 * expected.Focal());
    EXPECT_NEAR(json["rms_axial_mm"].get<double>(), rms[0], 1e-9);
    EXPECT_NEAR(json["rms_normal_mm"].get<double>(), rms[1], 1e-9);
    EXPECT_NEAR(json["rms_half_path_mm"].get<double>(), rms[2], 1e-9);
    const Json& first = json["points"][0];
    EXPECT_NEAR(first["axial_mm"].get<double>(), expected.Residual(stations[0]), 1e-9);
  }
}

// A half-path RMS of 1.089 mm costs 0.015 dB at 1296 MHz and 0.973 dB at 10368 MHz: the
// stations carry deviations the fit cannot take up (the residuals of a least squares, scaled)
// so that the fit is the dish itself and the RMS exactly 1.089 mm.
TEST_F(MeasureTest, RuzeLossOfTheHalfPathRms) {
  std::mt19937 generator(7);
  std::normal_distribution<double> noise(0, 1);
  std::vector<Station> noisy = TwoRadii();
  for (Station& s : noisy) s.depth += noise(generator);
  const LineFit fit = Independent(noisy, true);
  const double scale = 1.089 / static_cast<double>(RmsOf(noisy, fit, kFocal)[2]);
  std::vector<Station> stations = TwoRadii();
  for (std::size_t i = 0; i < stations.size(); ++i) {
    stations[i].depth -= scale * static_cast<double>(fit.Residual(noisy[i]));
  }
  const struct {
    const char* frequency;
    double loss;
  } cases[] = {{"1296MHz", 0.015}, {"10368MHz", 0.973}};
  for (const auto& c : cases) {
    const Json json = Fit(RadialCsv(stations), {"--frequency", c.frequency});
    EXPECT_NEAR(json["rms_half_path_mm"].get<double>(), 1.089, 1e-9);
    EXPECT_NEAR(json["focal_m"].get<double>(), 1.2, 1e-9);
    EXPECT_NEAR(json["ruze_db"].get<double>(), c.loss, 5e-4) << c.frequency;
  }
  // Without a frequency: every band from the lowest up to the first past 3 dB.
  const Json bands = Fit(RadialCsv(stations))["bands"];
  ASSERT_GE(bands.size(), 2u);
  EXPECT_EQ(bands[0]["band"], "23cm");
  EXPECT_NEAR(bands[0]["ruze_db"].get<double>(), 0.015, 5e-4);
  EXPECT_GT(bands.back()["ruze_db"].get<double>(), 3.0);
  EXPECT_LE(bands[bands.size() - 2]["ruze_db"].get<double>(), 3.0);
}

// Points of the same dish turned 2 degrees about y and moved 30 mm along each axis.
std::string TiltedPoints(double tiltDeg, double shift, double noiseMm, unsigned seed) {
  std::mt19937 generator(seed);
  std::normal_distribution<double> noise(0, noiseMm > 0 ? noiseMm : 1);
  const double t = tiltDeg * M_PI / 180;
  std::string text = "x_mm,y_mm,z_mm\n";
  for (int ring = 1; ring <= 15; ++ring) {
    for (int k = 0; k < 12; ++k) {
      const double a = 2 * M_PI * k / 12, r = 100.0 * ring;
      const double x = r * std::cos(a), y = r * std::sin(a);
      const double z = r * r / (4 * kFocal) + (noiseMm > 0 ? noise(generator) : 0);
      const double X = x * std::cos(t) + z * std::sin(t), Z = -x * std::sin(t) + z * std::cos(t);
      text += Number(X + shift) + "," + Number(y + shift) + "," + Number(Z + shift) + "\n";
    }
  }
  return text;
}

TEST_F(MeasureTest, TiltedShiftedParaboloidGivesBackItsFocalLengthAndTilt) {
  const struct {
    const char* name;
    double noise;
  } cases[] = {{"exact", 0}, {"0.1 mm noise", 0.1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Json json = Fit(TiltedPoints(2, 30, c.noise, Seed()));
    EXPECT_NEAR(json["focal_m"].get<double>(), 1.2, 0.002 * 1.2);
    EXPECT_NEAR(json["tilt_deg"].get<double>(), 2.0, 0.1);
    EXPECT_EQ(json["table"], "points");
    if (c.noise == 0) {
      EXPECT_NEAR(json["vertex_mm"][0].get<double>(), 30, 1e-6);
      EXPECT_NEAR(json["vertex_mm"][2].get<double>(), 30, 1e-6);
      EXPECT_NEAR(json["rms_half_path_mm"].get<double>(), 0, 1e-6);
    }
  }
  // Upside down (z along the axis but away from the focus) is the same dish.
  std::string flipped = "x_mm,y_mm,z_mm\n";
  std::istringstream lines(TiltedPoints(2, 30, 0, 1));
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    double x, y, z;
    char comma;
    std::istringstream(line) >> x >> comma >> y >> comma >> z;
    flipped += Number(x) + "," + Number(y) + "," + Number(-z) + "\n";
  }
  const Json down = Fit(flipped);
  EXPECT_NEAR(down["focal_m"].get<double>(), 1.2, 1e-6);
  EXPECT_LT(down["axis"][2].get<double>(), 0);
}

// Against a design: each station's deviation from depth = a0 - r^2 / 4f with f the design's
// and a0 placed where it fits best.
TEST_F(MeasureTest, AgainstADesignGivesEachPointsDeviationFromIt) {
  std::vector<Station> stations = TwoRadii();
  const Json same = Fit(RadialCsv(stations), {"--against", "--fd", "0.4"});
  EXPECT_NEAR(same["against"]["rms_axial_mm"].get<double>(), 0, 1e-9);
  const Json other = Fit(RadialCsv(stations), {"--against", "--focal", "1.25"});
  // With f held, a0 is the weighted mean of depth + r^2 / 4f.
  long double sum = 0, weights = 0;
  for (const Station& s : stations) {
    sum += s.r * (s.depth + s.r * s.r / (4 * 1250.0L));
    weights += s.r;
  }
  const long double a0 = sum / weights;
  ASSERT_EQ(other["points"].size(), stations.size());
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const long double fitted = a0 - stations[i].r * stations[i].r / (4 * 1250.0L);
    EXPECT_NEAR(other["points"][i]["against_axial_mm"].get<double>(), fitted - stations[i].depth,
                1e-9);
  }
  EXPECT_GT(other["against"]["rms_axial_mm"].get<double>(), 1.0);
  EXPECT_NEAR(other["against"]["focal_m"].get<double>(), 1.25, 1e-12);
  // The points' design is placed too: the tilted dish against its own f deviates nothing.
  const Json points = Fit(TiltedPoints(2, 30, 0, 1), {"--against", "--focal", "1.2"});
  EXPECT_NEAR(points["against"]["rms_axial_mm"].get<double>(), 0, 1e-6);
}

TEST_F(MeasureTest, PlotIsWrittenAsSvgOrPng) {
  Write("table.csv", RadialCsv(TwoRadii()));
  for (const char* name : {"fit.svg", "fit.png"}) {
    const RunResult run =
        Run({"measure", "--points", "table.csv", "--plot", name, "--against", "--focal", "1.25"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string bytes = ReadWholeFile(folder_ + "/" + name);
    if (std::string(name).ends_with(".svg")) {
      EXPECT_NE(bytes.find("<svg"), std::string::npos);
      EXPECT_NE(bytes.find("depth below the rim plane (mm)"), std::string::npos);
      EXPECT_NE(bytes.find("design, f 1250.0 mm"), std::string::npos);
    } else {
      EXPECT_EQ(bytes.substr(1, 3), "PNG");
    }
  }
}

struct Refusal {
  const char* name;
  std::string table;
  const char* names;  // in the message
  std::vector<std::string> more = {};
};

void PrintTo(const Refusal& refusal, std::ostream* os) {
  *os << refusal.name;
}

class MeasureRefusalTest : public MeasureTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(MeasureRefusalTest, IsRefusedNamingTheCauseAndWritesNothing) {
  const Refusal& r = GetParam();
  Write("table.csv", r.table);
  std::vector<std::string> args = {"measure", "--points", "table.csv", "--plot", "fit.svg"};
  args.insert(args.end(), r.more.begin(), r.more.end());
  ExpectRefused(args, r.names, {"table.csv"});
}

const std::string kFivePoints = "x_mm,y_mm,z_mm\n0,0,0\n100,0,2\n0,100,2\n-100,0,2\n0,-100,2\n";

std::string OneLineOfPoints() {
  std::string text = "x_mm,y_mm,z_mm\n";
  for (int i = -10; i <= 10; ++i) text += Number(100.0 * i) + ",0," + Number(i * i * 2.0) + "\n";
  return text;
}

// 40 points anywhere in a 2 m cube: no dish, and no paraboloid the fit settles on.
std::string Cloud() {
  std::mt19937 generator(1);
  std::string text = "x_mm,y_mm,z_mm\n";
  for (int i = 0; i < 40; ++i) {
    for (int k = 0; k < 3; ++k) {
      text += std::to_string(static_cast<long>(generator() % 2000001) - 1000000) + "e-3" +
              (k < 2 ? "," : "\n");
    }
  }
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, MeasureRefusalTest,
    ::testing::Values(
        Refusal{"fewer_points_than_unknowns", kFivePoints, "5 points, fewer than the fit's 6"},
        Refusal{"one_station", "radius_mm,depth_mm\n100,3\n", "1 stations, fewer than"},
        Refusal{"points_on_one_radius", OneLineOfPoints(), "lie along one line"},
        Refusal{"stations_at_one_radius", "radius_mm,depth_mm,angle_deg\n500,10,0\n500,11,90\n",
                "every station is at the same radius"},
        Refusal{"opens_the_wrong_way", "radius_mm,depth_mm\n0,0\n500,10\n1000,40\n",
                "the curve opens the wrong way"},
        Refusal{"flat_points",
                "x_mm,y_mm,z_mm\n0,0,5\n100,0,5\n0,100,5\n-100,0,5\n0,-100,5\n50,50,5\n", "flat"},
        Refusal{"fit_does_not_converge", Cloud(), "the fit of the paraboloid did not converge"},
        Refusal{"axis_far_from_z", TiltedPoints(60, 0, 0, 1),
                "degrees from z: give the points in a frame"},
        Refusal{"not_a_number", "radius_mm,depth_mm\n0,10\n# fine\n\n500,nan\n600,1e99999\n",
                "line 5: depth_mm \"nan\" is not a number"},
        Refusal{"overflows", "radius_mm,depth_mm\n0,10\n600,1e99999\n", "line 3: depth_mm"},
        Refusal{
            "every_bad_line_named", "radius_mm,depth_mm\n0,10\n500,x\n600\n",
            "line 3: depth_mm \"x\" is not a number; line 4: 1 columns where the heading has 2"},
        Refusal{"duplicate_row", "radius_mm,depth_mm\n0,10\n500,5\n500,5\n",
                "line 4: repeats line 3"},
        Refusal{"negative_radius", "radius_mm,depth_mm\n-5,10\n",
                "line 2: radius_mm \"-5\" is below 0"},
        Refusal{"no_heading", "0,10\n500,5\n", "line 1: there is no heading line"},
        Refusal{"unknown_column", "r,depth_mm\n0,10\n", "the heading's column \"r\" is none of"},
        Refusal{"mixed_heading", "radius_mm,z_mm\n0,10\n", "mixes a radial table's columns"},
        Refusal{"empty", "# nothing\n\n", "no heading line and no measurement"},
        Refusal{"unweighted_points",
                TiltedPoints(2, 30, 0, 1),
                "--unweighted is for a radial table",
                {"--unweighted"}},
        Refusal{"against_without_design",
                "radius_mm,depth_mm\n0,10\n500,5\n",
                "--against needs the design",
                {"--against"}},
        Refusal{"design_without_against",
                "radius_mm,depth_mm\n0,10\n500,5\n",
                "--fd is the design for --against",
                {"--fd", "0.4"}},
        Refusal{"bad_frequency",
                "radius_mm,depth_mm\n0,10\n500,5\n",
                "--frequency",
                {"--frequency", "0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeasureTest, FilesThatAreNoTableAreRefused) {
  Write("table.csv", "radius_mm,depth_mm\n0,10\n500,5\n");
  ExpectRefused({"measure", "--points", "missing.csv"}, "cannot read missing.csv", {"table.csv"});
  ExpectRefused({"measure", "--points", "table.csv", "--plot", "fit.pdf"},
                "must end in .svg or .png", {"table.csv"});
  ExpectRefused({"measure"}, "give --points", {"table.csv"});
  // The cap holds for a device as for a file: nothing is asked of its size.
  ExpectRefused({"measure", "--points", "/dev/zero"}, "larger than 4 MB", {"table.csv"});
  std::string large = "radius_mm,depth_mm\n";
  while (large.size() <= (4u << 20)) large += "# padding padding padding padding padding\n";
  Write("large.csv", large);
  ExpectRefused({"measure", "--points", "large.csv"}, "larger than 4 MB",
                {"large.csv", "table.csv"});
  // A pipe: the table read up to the cap through a FIFO nobody writes more than 4 MB into.
  ASSERT_EQ(mkfifo((folder_ + "/pipe").c_str(), 0600), 0);
  const auto before = std::signal(SIGPIPE, SIG_IGN);  // the reader stops at the cap
  std::thread writer([this, &large] { std::ofstream(folder_ + "/pipe") << large << large; });
  ExpectRefused({"measure", "--points", "pipe"}, "larger than 4 MB",
                {"large.csv", "pipe", "table.csv"});
  writer.join();
  std::signal(SIGPIPE, before);
  // An existing plot is never replaced, and the report is not printed either.
  Write("fit.svg", "mine");
  ExpectRefused({"measure", "--points", "table.csv", "--plot", "fit.svg"}, "fit.svg",
                {"fit.svg", "large.csv", "pipe", "table.csv"});
  EXPECT_EQ(ReadWholeFile(folder_ + "/fit.svg"), "mine");
}

// The offset dish's two-tape check, on the worked parent: f 0.450 m, the aperture's centre
// 0.500 m off the axis, W 0.8000 m. Its rim and depth follow from the parabola here.
TEST(OffsetTapesTest, GivesTheWorkedParentsTapesAndDeepestPoint) {
  const double f = 0.45, xc = 0.5, w = 0.8;
  const auto z = [f](double x) { return x * x / (4 * f); };
  const double x1 = xc - w / 2, x2 = xc + w / 2;
  const double h = std::hypot(x2 - x1, z(x2) - z(x1));
  // The deepest point (x0, z(x0)) and its distance square to the rim's chord.
  const double ux = (x2 - x1) / h, uz = (z(x2) - z(x1)) / h;
  const double px = xc - x1, pz = z(xc) - z(x1);
  const double d = std::fabs(px * uz - pz * ux);
  const double along = px * ux + pz * uz;  // the foot of that square, from the near edge
  EXPECT_NEAR(h, 0.9152, 5e-5);
  EXPECT_NEAR(d, 0.07770, 5e-6);
  const RunResult run =
      RunTarvone({"offset", "--frequency", "10.368", "--width", Number(w), "--height", Number(h),
                  "--depth", Number(d), "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json json = Json::parse(run.out);
  const struct {
    const char* name;
    double expected, tolerance;
  } figures[] = {{"focal_distance_mm", 450.00, 5e-3},
                 {"offset_angle_deg", 29.055, 5e-4},
                 {"focus_to_near_edge_mm", 455.6, 0.05},
                 {"focus_to_far_edge_mm", 900.0, 0.05},
                 {"deepest_from_rim_centre_mm", (h / 2 - along) * 1000, 1e-6}};
  for (const auto& figure : figures) {
    EXPECT_NEAR(json[figure.name].get<double>(), figure.expected, figure.tolerance) << figure.name;
  }
}

}  // namespace
}  // namespace tarvone::testing
