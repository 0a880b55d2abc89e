// What the subcommands write: the dish text against the results file the dish screen
// saves for the same inputs, the CSV table, inches, and --output.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "design_cli/run_tarvone.h"

namespace tarvone::testing {
namespace {

// Typing a value into the current row: Home, then six characters over the field, Enter.
std::string TypeRow(const std::string& sixCharacters) {
  std::string keys = "<Home>";
  for (char c : sixCharacters) keys += c == ' ' ? std::string("<Space>") : std::string(1, c);
  return keys + "<Enter>";
}

struct ScreenDesign {
  const char* name;
  std::vector<std::string> args;  // after "dish"
  // The dish screen from the menu: rows typed in the same order, then F3.
  std::string keys;
  const char* fileName;
};

void PrintTo(const ScreenDesign& design, std::ostream* os) {
  *os << design.name;
}

class DishTextTest : public ::testing::TestWithParam<ScreenDesign> {
 protected:
  void SetUp() override { folder_ = MakeScratchFolder(); }
  void TearDown() override { RemoveFolder(folder_); }
  std::string folder_;
};

TEST_P(DishTextTest, BeginsWithTheResultsFileOfTheDishScreen) {
  const ScreenDesign& design = GetParam();
  RunOptions options;
  options.directory = folder_;
  const RunResult screens = RunTarvone({"--headless", "--keys", design.keys}, options);
  ASSERT_EQ(screens.status, 0) << screens.err;
  const std::string file = ReadWholeFile(folder_ + "/" + design.fileName);
  ASSERT_FALSE(file.empty()) << "no " << design.fileName << " from the screens";
  EXPECT_NE(file.find("Thr 01/01/2026\r\n"), std::string::npos) << "not the SOURCE_DATE_EPOCH day";

  std::vector<std::string> args = {"dish"};
  args.insert(args.end(), design.args.begin(), design.args.end());
  const RunResult command = RunTarvone(args);
  ASSERT_EQ(command.status, 0) << command.err;
  ASSERT_GE(command.out.size(), file.size());
  EXPECT_EQ(command.out.substr(0, file.size()), file);
  // Then the lines beyond the screens, in the same line ends.
  EXPECT_EQ(command.out.substr(file.size(), 2), "\r\n");
  EXPECT_NE(command.out.find("Surface accuracy (Ruze).\r\n", file.size()), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, DishTextTest,
    ::testing::Values(
        ScreenDesign{
            "default",
            {"--frequency", "1.296", "--diameter", "10.00", "--fd", "0.500", "--step", "250.0"},
            "<Enter>" + TypeRow(" 1.296") + "<Down>" + TypeRow(" 10.00") + "<Down><Down>" +
                TypeRow(" 0.500") + "<Down><Down>" + TypeRow(" 250.0") + "<F3>",
            "PDA1_296.1"},
        // A small dish at 10.37 GHz analysed from its depth, with the step it gets.
        ScreenDesign{"depth",
                     {"--frequency", "10.37", "--diameter", "0.600", "--depth", "0.050"},
                     "<Enter>" + TypeRow(" 10.37") + "<Down>" + TypeRow(" 0.600") +
                         "<Down><Down><Down>" + TypeRow(" 0.050") + "<F3>",
                     "PDA10_37.1"},
        // A focal distance, and a 100 mm step: all 51 rows of the file.
        ScreenDesign{
            "focal_51_rows",
            {"--frequency", "2.320", "--diameter", "10.00", "--focal", "4.000", "--step", "100.0"},
            "<Enter>" + TypeRow(" 2.320") + "<Down>" + TypeRow(" 10.00") + "<Down>" +
                TypeRow(" 4.000") + "<Down><Down><Down>" + TypeRow(" 100.0") + "<F3>",
            "PDA2_320.1"},
        // The formula horn is not on the dish screen; the scaled one named explicitly is.
        ScreenDesign{"horn_scaled",
                     {"--band", "13cm-us", "--diameter", "3.000", "--fd", "0.400", "--horn-scaled"},
                     "<Enter>" + TypeRow(" 2.304") + "<Down>" + TypeRow(" 3.000") + "<Down><Down>" +
                         TypeRow(" 0.400") + "<F3>",
                     "PDA2_304.1"}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    EXPECT_TRUE(!line.empty() && line.back() == '\r') << "not CR LF: " << line;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    std::string field;
    std::istringstream cells(line);
    while (std::getline(cells, field, ',')) fields.push_back(field);
    if (!line.empty() && line.back() == ',') fields.push_back("");
    rows.push_back(fields);
  }
  return rows;
}

TEST(DishCsvTest, EveryRowToTheRim) {
  // A 10 mm step on a 10 m dish: the vertex, 499 radii and the rim, far past the 51 rows
  // of a results file.
  const RunResult run = RunTarvone({"dish", "--band", "23cm", "--diameter", "10", "--fd", "0.5",
                                    "--step", "10", "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto rows = CsvRows(run.out);
  ASSERT_EQ(rows.size(), 1u + 501u);
  // The screen's table first, then the exact paraboloid at the stated x.
  EXPECT_EQ(rows[0], (std::vector<std::string>{"vx_mm", "vr_mm", "height_mm", "depth_mm",
                                               "paraboloid_x_mm", "paraboloid_vr_mm",
                                               "paraboloid_height_mm", "paraboloid_depth_mm"}));
  // At 2500 mm: h = 2500^2 / (4 x 5000) = 312.5 mm.
  EXPECT_NEAR(std::stod(rows[251][0]), 2500.001, 1e-9);
  EXPECT_NEAR(std::stod(rows[251][2]), 312.5, 1e-3);
  EXPECT_EQ(rows.back()[0], "5000");
  EXPECT_NEAR(std::stod(rows.back()[1]), 5201.1, 0.05);
  EXPECT_NEAR(std::stod(rows.back()[3]), 0.0, 0.005);
}

TEST(DishCsvTest, HubAndInchColumns) {
  const RunResult run = RunTarvone({"dish", "--band", "23cm", "--diameter", "10", "--focal", "5",
                                    "--hub", "0.3", "--units", "in", "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto rows = CsvRows(run.out);
  ASSERT_EQ(rows[0].size(), 17u);  // 5 in mm, 8 in inches, the paraboloid's 4
  EXPECT_EQ(rows[0][4], "vr_from_hub_mm");
  EXPECT_EQ(rows[0][5], "vx_in");
  EXPECT_EQ(rows[0][6], "vx_in_fraction");
  EXPECT_EQ(rows[1][4], "");  // the vertex is under the hub
  EXPECT_NEAR(std::stod(rows.back()[4]), 5051.1, 0.05);
  EXPECT_EQ(rows.back()[6], "196 7/8");
}

// The exact paraboloid beside the screen's table: a 1.2 m dish at f = 0.6 m is D^2 / 16f =
// 0.15 m deep. At the stated x = 0 nothing but the depth, 150 mm (the table's 0.001 mm gives
// 150.00046875); at 30 mm h = 900 / 2400 = 0.375 and the depth 149.625; at the rim, 600 mm,
// h = 150, the depth 0 and the length along the curve (x / 2) sqrt(1 + u^2) + f asinh u
// with u = 0.5: 335.4102 + 288.7270 = 624.137 mm.
TEST(DishCsvTest, TheExactParaboloidBesideTheTable) {
  const std::vector<std::string> dish = {"dish", "--frequency", "10.368", "--diameter",
                                         "1.2",  "--fd",        "0.5",    "--format"};
  const RunResult csv = RunTarvone(With(dish, {"csv"}));
  ASSERT_EQ(csv.status, 0) << csv.err;
  const auto rows = CsvRows(csv.out);
  ASSERT_EQ(rows[0].size(), 8u);
  struct Row {
    std::size_t row;
    double x, vr, height, depth;
  };
  for (const Row& r : {Row{1, 0, 0, 0, 150}, Row{2, 30, 30.0031, 0.375, 149.625},
                       Row{rows.size() - 1, 600, 624.137, 150, 0}}) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ(std::stod(rows[r.row][4]), r.x);
    EXPECT_NEAR(std::stod(rows[r.row][5]), r.vr, 5e-4);
    EXPECT_NEAR(std::stod(rows[r.row][6]), r.height, 1e-12);
    EXPECT_NEAR(std::stod(rows[r.row][7]), r.depth, 1e-12);
  }
  EXPECT_NEAR(std::stod(rows[1][3]), 150.00046875, 1e-6);  // the table's value stays
  const RunResult json = RunTarvone(With(dish, {"json"}));
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find("\"depth_m\": 0.15000046875"), std::string::npos);
  EXPECT_NE(json.out.find("\"paraboloid_depth_m\": 0.15,"), std::string::npos);
  EXPECT_NE(json.out.find("\"paraboloid_height_mm\": 0.375,"), std::string::npos);
}

// A 48 in dish of F/D 0.4 stepped by 5 in (127 mm exactly): the decimal inch columns read
// 5, 10, 15, 20 in along V X and the rim at 24 in; the depth D / (16 F/D) = 7.5 in is the
// vertex's depth and the rim's height. The fractions say the same to 1/16 in.
TEST(DishCsvTest, InchColumnsAreInchesOfTheMillimetres) {
  const RunResult run = RunTarvone({"dish", "--band", "23cm", "--diameter", "48in", "--fd", "0.4",
                                    "--step", "5in", "--units", "in", "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto rows = CsvRows(run.out);
  ASSERT_EQ(rows.size(), 7u);
  ASSERT_EQ(rows[0][4], "vx_in");
  ASSERT_EQ(rows[0][8], "height_in");
  ASSERT_EQ(rows[0][10], "depth_in");
  const double along[] = {0, 5, 10, 15, 20, 24};
  for (std::size_t i = 0; i < 6; ++i) {
    // The curve starts 0.001 mm out, 4e-5 in.
    EXPECT_NEAR(std::stod(rows[i + 1][4]), along[i], 5e-5) << "row " << i;
    EXPECT_EQ(rows[i + 1][5], std::to_string(static_cast<int>(along[i]))) << "row " << i;
  }
  EXPECT_NEAR(std::stod(rows[1][10]), 7.5, 5e-5);
  EXPECT_NEAR(std::stod(rows[6][8]), 7.5, 1e-9);
  EXPECT_EQ(rows[6][9], "7 1/2");
}

TEST(DesignCsvTest, OneHeaderAndOneRowOfValues) {
  const RunResult run = RunTarvone(
      {"mesh", "--band", "23cm", "--wire", "1.54", "--spacing", "23.1", "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto rows = CsvRows(run.out);
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_EQ(rows[0].size(), rows[1].size());
  EXPECT_EQ(rows[0][0], "frequency_ghz");
  EXPECT_EQ(rows[1][0], "1.296");
}

TEST(DishTextTest, InchesBesideTheMillimetres) {
  const RunResult run =
      RunTarvone({"dish", "--band", "23cm", "--diameter", "10", "--fd", "0.5", "--units", "in"});
  ASSERT_EQ(run.status, 0) << run.err;
  // 10 m is 393.7 in; the rim row: 5000 mm is 196 7/8 in, the full depth 1250 mm is
  // 49.213 in, 787.4 sixteenths, so 49 3/16.
  EXPECT_NE(run.out.find("Antenna diameter 393.7 in\r\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("   196 7/8"), std::string::npos);
  EXPECT_NE(run.out.find("   49 3/16\r\n"), std::string::npos);
  EXPECT_NE(run.out.find("Vertex to rim  5201.1 mm  = 204.8 in\r\n"), std::string::npos);
}

TEST(DishTextTest, RowsBeyondTheFileFollowIt) {
  // A 10 mm step on a 10 m dish: the file holds 51 rows (0 to 500 mm); the other 450
  // follow in the same form, ending with the rim row. At 500 mm h = 500^2 / 20000 = 12.5
  // (a hair more, from the 0.001 mm start) and V R = x + x^3 / (24 F^2) = 500.2; at 510
  // mm h = 13.005 and the depth below RR 1250.004 - 13.005 = 1237.0.
  const RunResult run =
      RunTarvone({"dish", "--band", "23cm", "--diameter", "10", "--fd", "0.5", "--step", "10"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::size_t beyond = run.out.find("\r\nRows of the curve beyond the 51 above, in mm.\r\n");
  ASSERT_NE(beyond, std::string::npos);
  EXPECT_LT(run.out.find("   500     500      13    1238\r\n"), beyond);
  EXPECT_NE(run.out.find("   510     510      13    1237\r\n", beyond), std::string::npos);
  EXPECT_NE(run.out.find("  5000    5201    1250       0\r\n", beyond), std::string::npos);
}

TEST(DishTextTest, VRFromTheHubsEdge) {
  // 10 m, f = 5 m: 5201.1 mm of rib from the vertex, 150.0 of them under a 0.3 m hub.
  // A 0.5 m hub's edge falls on the row at 250 mm, which is not listed twice.
  for (const auto& [hub, edgeRow, rimRow] :
       {std::tuple{"0.3", "   150       0\r\n", "  5000    5051\r\n"},
        std::tuple{"0.5", "   250       0\r\n", "  5000    4951\r\n"}}) {
    const RunResult run =
        RunTarvone({"dish", "--band", "23cm", "--diameter", "10", "--focal", "5", "--hub", hub});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::size_t table = run.out.find("from the hub's edge, in mm.");
    ASSERT_NE(table, std::string::npos);
    const std::size_t edge = run.out.find(edgeRow, table);
    EXPECT_NE(edge, std::string::npos) << hub;
    EXPECT_EQ(run.out.find(edgeRow, edge + 1), std::string::npos) << hub << " edge twice";
    EXPECT_NE(run.out.find(rimRow, table), std::string::npos) << hub;
  }
}

TEST(DesignTextTest, HornAndMeshInTheScreensDigits) {
  // The scaled horn at 1.296 GHz as the results file writes it (diameter B 1.3 x 231.32 mm
  // = 300.7 mm), and the mesh screen's defaults: -11.1 dB, 0.35 dB, 22.6 K.
  const RunResult horn = RunTarvone({"horn", "--band", "23cm", "--scaled"});
  ASSERT_EQ(horn.status, 0) << horn.err;
  for (const char* line :
       {"\r\n   N.B. Designed for dish F/D 0.55\r\n", "\r\n                  Angle  30.0 deg\r\n",
        "\r\n             Diameter B 300.7 mm\r\n", "\r\n         Probe position  81.0 mm\r\n"}) {
    EXPECT_NE(horn.out.find(line), std::string::npos) << line;
  }
  const RunResult mesh =
      RunTarvone({"mesh", "--band", "23cm", "--wire", "1.54", "--spacing", "23.1"});
  ASSERT_EQ(mesh.status, 0) << mesh.err;
  for (const char* line :
       {"\r\n   Leakage through mesh  -11.1 dB\r\n", "\r\n   Resultant  gain loss   0.35 dB\r\n",
        "\r\n   Ground noise leakage   22.6 K\r\n"}) {
    EXPECT_NE(mesh.out.find(line), std::string::npos) << line;
  }
}

class OutputFileTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = MakeScratchFolder(); }
  void TearDown() override { RemoveFolder(folder_); }
  RunOptions InFolder() {
    RunOptions options;
    options.directory = folder_;
    return options;
  }
  std::string folder_;
  const std::vector<std::string> horn_ = {"horn",     "--band",   "23cm",
                                          "--scaled", "--output", "horn.txt"};
};

TEST_F(OutputFileTest, WritesANewFileWithWhatStandardOutputGets) {
  const RunResult written = RunTarvone(horn_, InFolder());
  ASSERT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(written.out, "");
  const RunResult printed = RunTarvone({"horn", "--band", "23cm", "--scaled"});
  EXPECT_EQ(ReadWholeFile(folder_ + "/horn.txt"), printed.out);
}

TEST_F(OutputFileTest, NeverReplacesAnExistingFile) {
  {
    std::ofstream keep(folder_ + "/horn.txt");
    keep << "keep me\n";
  }
  const RunResult run = RunTarvone(horn_, InFolder());
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--output horn.txt exists"), std::string::npos) << run.err;
  EXPECT_EQ(ReadWholeFile(folder_ + "/horn.txt"), "keep me\n");
  EXPECT_EQ(DirectoryEntries(folder_), std::vector<std::string>{"horn.txt"});
}

TEST_F(OutputFileTest, AWriteErrorLeavesNothing) {
  RunOptions options = InFolder();
  options.fileSizeLimit = 100;  // the text is longer
  const RunResult run = RunTarvone(horn_, options);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot write horn.txt"), std::string::npos) << run.err;
  EXPECT_EQ(DirectoryEntries(folder_), std::vector<std::string>{});
}

TEST_F(OutputFileTest, ADirectoryThatIsMissingIsAFailure) {
  const RunResult run = RunTarvone(
      {"mesh", "--band", "23cm", "--wire", "1.54", "--spacing", "23.1", "--output", "no/such.txt"},
      InFolder());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("no/such.txt"), std::string::npos) << run.err;
}

// An 8 m offset dish 8 cm deep: f = W^3 / (16 d H) = 512 / (16 x 0.08 x 8.6) m = 46511.63
// mm, wider than the field of eight: the field widens, the blank after the label stays.
TEST(DesignTextTest, AWideNumberKeepsTheBlankAfterItsLabel) {
  const RunResult run =
      RunTarvone({"offset", "--band", "3cm", "--width", "8", "--height", "8.6", "--depth", "0.08"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("          Focal distance 46511.63 mm\r\n"), std::string::npos) << run.out;
}

// The screens keep the V X step whole millimetres, rounding half to even; the text says
// so when the step given was not whole, and never when it was.
TEST(DishTextTest, SaysHowTheStepWasRounded) {
  const std::vector<std::pair<std::string, std::string>> steps = {
      {"12.7", "--step 12.7 mm is rounded to 13 mm: the curve table steps by whole millimetres."},
      {"5in", ""},  // 127 mm
      {"12.5mm", "--step 12.5mm is rounded to 12 mm: the curve table steps by whole millimetres."},
      {"30", ""},
  };
  for (const auto& [step, note] : steps) {
    const RunResult run =
        RunTarvone({"dish", "--band", "23cm", "--diameter", "1.2", "--fd", "0.45", "--step", step});
    ASSERT_EQ(run.status, 0) << run.err;
    if (note.empty()) {
      EXPECT_EQ(run.out.find("is rounded to"), std::string::npos) << step;
    } else {
      EXPECT_NE(run.out.find("\r\n" + note + "\r\n"), std::string::npos) << run.out;
    }
  }
}

// The screen's labels say "Diameter B" and "Probe position"; the text says what they are
// taken from, in the template's words.
TEST(DesignTextTest, TheHornSaysWhatEachMeasureIsTakenFrom) {
  const RunResult run = RunTarvone({"horn", "--band", "3cm", "--scaled"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("             Diameter B  37.6 mm\r\n"), std::string::npos) << run.out;
  for (const char* words : {"inside diameters", "the taper between them apart",
                            "the probe position is from the end cap"}) {
    EXPECT_NE(run.out.find(words), std::string::npos) << words;
  }
}

TEST_F(OutputFileTest, AFileNameKeepsItsBlanks) {
  const RunResult run =
      RunTarvone({"horn", "--band", "23cm", "--scaled", "--output", " horn.txt "}, InFolder());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(DirectoryEntries(folder_), std::vector<std::string>{" horn.txt "});
}

// Blanks around a value are dropped for every option but a file name: each pair gives
// the same output.
TEST(GivenValueTest, BlanksAroundAValueAreDropped) {
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> pairs = {
      {{"dish", "--frequency", "1296 MHz ", "--diameter", " 1.2", "--fd", "\t0.45 "},
       {"dish", "--frequency", "1296MHz", "--diameter", "1.2", "--fd", "0.45"}},
      {{"dish", "--band", " 23cm ", "--diameter=1.2 m ", "--fd", "0.45", "--ribs", " 8"},
       {"dish", "--band", "23cm", "--diameter=1.2m", "--fd", "0.45", "--ribs", "8"}},
      {{"mesh", "--band", "3cm", "--wire", " 0.5 mm", "--spacing", "2 ", "--format", " json "},
       {"mesh", "--band", "3cm", "--wire", "0.5", "--spacing", "2", "--format", "json"}},
  };
  for (const auto& [blanks, plain] : pairs) {
    const RunResult given = RunTarvone(blanks);
    ASSERT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(given.out, RunTarvone(plain).out) << blanks[0];
  }
}

TEST(GivenValueTest, MinusZeroIsShownAsZero) {
  const RunResult run = RunTarvone(
      {"dish", "--band", "23cm", "--diameter", "1.2", "--fd", "0.45", "--surface-rms", "-0"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Surface RMS error   0.000 mm"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("-0.0"), std::string::npos) << run.out;
}

struct HelpCase {
  const char* subcommand;
  const char* option;  // one the usage must list
};

class SubcommandHelpTest : public ::testing::TestWithParam<HelpCase> {};

TEST_P(SubcommandHelpTest, ListsItsOptions) {
  const RunResult run = RunTarvone({GetParam().subcommand, "--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind(std::string("Usage: tarvone ") + GetParam().subcommand, 0), 0u);
  EXPECT_NE(run.out.find(GetParam().option), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(All, SubcommandHelpTest,
                         ::testing::Values(HelpCase{"dish", "--surface-rms MM"},
                                           HelpCase{"offset", "--height M"},
                                           HelpCase{"horn", "--scaled"},
                                           HelpCase{"mesh", "--spacing MM"},
                                           HelpCase{"bands", "--format FORMAT"}));

TEST(BandsTest, ListsEveryPreset) {
  const RunResult run = RunTarvone({"bands"});
  EXPECT_EQ(run.status, 0);
  for (const char* line : {"23cm        1.296 GHz", "13cm-us     2.304 GHz",
                           "3cm         10.368 GHz", "qo100-down  10.489 GHz"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  }
}

TEST(ScreensCommandLineTest, ASubcommandNameLaterOnIsNotOne) {
  // Only a first word selects a subcommand; elsewhere it is ignored as before.
  const RunResult run = RunTarvone({"--headless", "--keys", "<Alt-X>", "dish"});
  EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace
}  // namespace tarvone::testing
