#include <string>
#include <vector>

#include "entry/parameter_tables.h"
#include "results/results_fixture.h"
#include "results/save_results.h"
#include "screen/text_drawing.h"

namespace tarvone::testing {
namespace {

// The file for the start values (1.296 GHz, 10 m, F/D 0.5, step 250 mm, scaled horn) on
// Thursday 05/01/2006, worked out by hand from the dish and horn reference values: 10.00 m,
// 5.000 m, 0.500, 106.3 deg, -1.94 dB, 1.296 GHz, 40.06 dB, 1.619 deg, 23.1 mm; horn
// 30.0 deg, 300.7, 314.6, 164.2, 185.1, 53.2, 81.0 mm. Curve rows 0, 250, 500, 4750 and
// the rim are the reference rows; the 16 between were computed from the curve formulas
// in 40-digit arithmetic (none lies near a rounding boundary).
const std::vector<std::string> kStartValuesFile = {
    "   Dish antenna design and feed horn design from TARVONE.EXE  Thr 05/01/2006",
    "",
    " Parabolic Dish Antenna Design       W2IMU Dual mode feed horn for 1.296 GHz ",
    "",
    "       Antenna diameter  10.00 m     N.B. Designed for dish F/D 0.55",
    "     V F Focal distance  5.000 m                    Angle  30.0 deg",
    "      Antenna F/D ratio  0.500                 Diameter B 300.7 mm",
    "Optimum feed beam width  106.3 deg               Length B 314.6 mm",
    "Space taper at dish rim  -1.94 dB              Diameter A 164.2 mm",
    "      Antenna frequency  1.296 Ghz               Length A 185.1 mm",
    "  Gain at 55% efficency  40.06 dB            Probe length  53.2 mm",
    "      Antenna beamwidth  1.619 deg         Probe position  81.0 mm",
    "Maximum  mesh hole size   23.1 mm ",
    "\n\rDimensions of parabolic curve in mm.",
    "  Radius  Radius  Height  Depth",
    "  along   along    from   from",
    "   V X     V R      XX     RR",
    "     0       0       0    1250",
    "   250     250       3    1247",
    "   500     500      13    1238",
    "   750     751      28    1222",
    "  1000    1002      50    1200",
    "  1250    1253      78    1172",
    "  1500    1506     113    1138",
    "  1750    1759     153    1097",
    "  2000    2013     200    1050",
    "  2250    2269     253     997",
    "  2500    2526     313     938",
    "  2750    2784     378     872",
    "  3000    3044     450     800",
    "  3250    3306     528     722",
    "  3500    3570     613     638",
    "  3750    3836     703     547",
    "  4000    4104     800     450",
    "  4250    4375     903     347",
    "  4500    4648    1013     238",
    "  4750    4923    1128     122",
    "  5000    5201    1250       0",
};

// The file cut at CR LF; the last line must be ended too.
std::vector<std::string> FileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  EXPECT_EQ(start, bytes.size()) << "text after the last CR LF";
  return lines;
}

void ExpectStartValuesFile(const std::string& bytes) {
  const std::vector<std::string> lines = FileLines(bytes);
  ASSERT_EQ(lines.size(), kStartValuesFile.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i], kStartValuesFile[i]) << "line " << i + 1;
  }
}

using ResultsFileTest = ResultsTest;

TEST_F(ResultsFileTest, StartValuesFromTheDishScreen) {
  OpenDish(1);
  SaveResults();
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"PDA1_296.1"});
  ExpectStartValuesFile(FileBytes("PDA1_296.1"));
  EXPECT_EQ(Notice(), Padded("Saved as PDA1_296.1"));
  EXPECT_EQ(host.toneCount, 0);
}

TEST_F(ResultsFileTest, FromTheHornScreenNoDishFieldIsRead) {
  // Read as the V X step, the horn frequency field (1.296) would be refused with a tone.
  OpenHorn();
  SaveResults();
  ExpectStartValuesFile(FileBytes("PDA1_296.1"));
  EXPECT_EQ(Notice(), Padded("Saved as PDA1_296.1"));
  EXPECT_EQ(host.toneCount, 0);
}

TEST_F(ResultsFileTest, HornFieldIsCommittedAfterTheDish) {
  OpenHorn();
  DrawText(58, 25, " 2.304");  // typed but not yet committed
  SaveResults();
  EXPECT_EQ(host.toneCount, 0);
  const std::vector<std::string> lines = FileLines(FileBytes("PDA2_304.1"));
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[2],
            " Parabolic Dish Antenna Design       W2IMU Dual mode feed horn for 2.304 GHz ");
  // Horn sizes at 2.304 GHz (wavelength 130.1185 mm): 1.3 and 0.35 wavelengths.
  EXPECT_EQ(lines[6], "      Antenna F/D ratio  0.500                 Diameter B 169.2 mm");
  // The dish results follow the new frequency too: beamwidth 70 x 0.1301185 / 10 m,
  // gain 20 log10(2304) + 20 log10(10) - 42.195 = 45.05 dB, mesh hole 13.0 mm.
  EXPECT_EQ(lines[9], "      Antenna frequency  2.304 Ghz               Length A 104.1 mm");
  EXPECT_EQ(lines[10], "  Gain at 55% efficency  45.05 dB            Probe length  29.9 mm");
  EXPECT_EQ(lines[11], "      Antenna beamwidth  0.911 deg         Probe position  45.5 mm");
  EXPECT_EQ(lines[12], "Maximum  mesh hole size   13.0 mm ");
  EXPECT_EQ(DishValue[1], 2.304L);
  EXPECT_EQ(Notice(), Padded("Saved as PDA2_304.1"));
}

TEST_F(ResultsFileTest, SmallStepEndsAfter51RowsOnTheRim) {
  // 100 mm steps on a 10 m dish: vertex, 49 radii and the rim.
  DishValue[6] = 100;
  OpenDish(6);
  SaveResults();
  const std::vector<std::string> lines = FileLines(FileBytes("PDA1_296.1"));
  ASSERT_EQ(lines.size(), 17u + 51u);
  EXPECT_EQ(lines[17], "     0       0       0    1250");
  EXPECT_EQ(lines[18].substr(0, 6), "   100");
  EXPECT_EQ(lines.back(), "  5000    5201    1250       0");
}

TEST_F(ResultsFileTest, StepBeyondTheRadiusGivesVertexAndRim) {
  DishValue[6] = 2500;
  DishValue[2] = 4;  // radius 2000 mm
  OpenDish(6);
  SaveResults();
  const std::vector<std::string> lines = FileLines(FileBytes("PDA1_296.1"));
  ASSERT_EQ(lines.size(), 17u + 2u);
  EXPECT_EQ(lines[17].substr(0, 6), "     0");
  EXPECT_EQ(lines[18].substr(0, 6), "  2000");
}

}  // namespace
}  // namespace tarvone::testing
