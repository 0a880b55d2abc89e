// Refusals: every limit in the order the screens apply them, every malformed value and
// every malformed command line gives exit status 2, one line on stderr naming what was
// wrong, and nothing written, not even with --output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design_cli/run_tarvone.h"

namespace tarvone::testing {
namespace {

// Runs the tarvone program on command lines it must turn down, and compares the whole outcome with
// a table. A row holds the arguments, the expected message and the SOURCE_DATE_EPOCH to run under.
// The suites further down supply the rows: limits of the dish, limits of the other subcommands,
// unreadable values, and options that are missing or clash. Each row becomes one run of the single
// test body, in a scratch folder of its own that is listed afterwards. The rows are
// brace-initialised by position, so the order of the members here must match them.
struct Refusal {
  // Becomes the last part of the test's name through the lambda that closes each suite, as in
  // DishLimits/RefusalTest.ExitsTwoNamingTheValueAndWritesNothing/fd_low. GoogleTest takes only
  // letters, digits and underscores there, and a name may not occur twice within one suite.
  const char* name;
  // The subcommand first, then its options, one element per argument, so the "" of the row "empty"
  // is a real, empty value for --fd. --output is left out because the test adds it to every row.
  std::vector<std::string> args;
  // Compared for equality, not searched for, so rewording a message or showing a limit with
  // another number of digits in the program means changing the row as well.
  const char* message;  // the whole of stderr after "tarvone: ", without the line end
  // Last and with a default, so that a row can leave it out; only "source_date" sets it, to
  // "yesterday". The pointer is borrowed from kTestEpoch, which must stay alive and unchanged as
  // long as the rows are in use.
  const char* sourceDateEpoch = kTestEpoch.c_str();
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Refusal. Without it the parameter would be printed as a dump of the struct's bytes, pointers
// included, which says nothing about the row and can differ from run to run.
void PrintTo(const Refusal& refusal, std::ostream* os) {
  *os << refusal.name;
}

// GoogleTest builds a new fixture object for each row, so no folder is shared between rows and a
// file left by one run cannot make another row fail.
class RefusalTest : public ::testing::TestWithParam<Refusal> {
 protected:
  // Runs before the test body, which hands the folder to the program and later expects it to have
  // no entries. That check only means something if the folder starts out empty.
  void SetUp() override { folder_ = MakeScratchFolder(); }
  // Called even when expectations in the body have failed, so a file that should not have been
  // written is cleared away too. The listing in the body has been taken by then.
  void TearDown() override { RemoveFolder(folder_); }
  // Path of this row's folder, set in SetUp and valid until TearDown. It is both where the program
  // is run and what is listed afterwards.
  std::string folder_;
};

// The expectations are all EXPECT, not ASSERT, so one run reports a wrong status, a wrong message
// and a stray file together.
TEST_P(RefusalTest, ExitsTwoNamingTheValueAndWritesNothing) {
  const Refusal& refusal = GetParam();
  // A copy, since GetParam gives a const reference to the row and the --output pair has to be
  // appended.
  std::vector<std::string> args = refusal.args;
  // Without this pair a design accepted by mistake would have no file to write, and the empty
  // folder would prove little. It goes at the end, which matters to the row "no_value": its
  // command line becomes dish --band 23cm --diameter 10 --fd --output design.out, and the expected
  // "--fd needs a value (R)" holds only if --output is not swallowed as the value of --fd.
  args.push_back("--output");
  // A relative name, to go with options.directory: an absolute path elsewhere would escape the
  // listing at the end.
  args.push_back("design.out");
  RunOptions options;
  options.directory = folder_;
  // Set for every row, so that a row is refused for its own fault and not for whatever
  // SOURCE_DATE_EPOCH the test happens to be started with.
  options.sourceDateEpoch = refusal.sourceDateEpoch;
  const RunResult run = RunTarvone(args, options);
  // 2 is kept apart from 1, which the template tests expect when a file cannot be written.
  EXPECT_EQ(run.status, 2);
  // The std::string is needed because two char pointers cannot be added. For "ribs_few" the text
  // is "tarvone: --ribs 2 is outside 3 to 1000 ribs" and one line end; a second line, such as a
  // usage hint or a warning, would fail the comparison.
  EXPECT_EQ(run.err, std::string("tarvone: ") + refusal.message + "\n");
  EXPECT_EQ(run.out, "");
  // Lists the folder instead of looking for design.out, so a temporary file left under another
  // name is caught as well.
  EXPECT_EQ(DirectoryEntries(folder_), std::vector<std::string>{});
}

// Completes a command line for a 10 m dish at 23 cm: Dish({"--fd", "0.25"}) gives dish --band 23cm
// --diameter 10 --fd 0.25. No shape is included, so Dish({}) is itself the case "missing_shape".
// Rows with another diameter or frequency are written out in full, because a second --diameter is
// refused as given twice and --frequency may not stand beside --band. The limits in many messages
// follow from these two values, so changing them here changes what those rows must expect.
std::vector<std::string> Dish(std::vector<std::string> more) {
  std::vector<std::string> args = {"dish", "--band", "23cm", "--diameter", "10"};
  // Appended, never put in front, so that the subcommand stays the first word.
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The limits as the dish screen shows them: at 1.296 GHz 4 wavelengths are 0.925287 m,
// shown 0.925; a 10 m dish allows focal distances of D / 3.98407 = 2.50999 (2.510) to
// 10.00 m and depths of D / 16 = 0.625 to D / 4.016 = 2.49004 (2.490) m.
INSTANTIATE_TEST_SUITE_P(
    DishLimits, RefusalTest,
    ::testing::Values(
        Refusal{"diameter_small",
                {"dish", "--frequency", "1.296", "--diameter", "0.3", "--fd", "0.5"},
                "--diameter 0.3 m is below the smallest diameter 0.925 m at 1.296 GHz (4 "
                "wavelengths)"},
        Refusal{"diameter_large",
                {"dish", "--band", "23cm", "--diameter", "100.1", "--fd", "0.5"},
                "--diameter 100.1 m is above the largest diameter 100.0 m"},
        Refusal{"frequency_low",
                {"dish", "--frequency", "0.09", "--diameter", "10", "--fd", "0.5"},
                "--frequency 0.09 GHz is below the lowest frequency 0.100 GHz"},
        Refusal{"frequency_high",
                {"dish", "--frequency", "50010MHz", "--diameter", "10", "--fd", "0.5"},
                "--frequency 50010MHz is above the highest frequency 50.00 GHz"},
        Refusal{"fd_low", Dish({"--fd", "0.25"}), "--fd 0.25 is below the smallest F/D 0.251"},
        Refusal{"fd_high", Dish({"--fd", "1.001"}), "--fd 1.001 is above the largest F/D 1.000"},
        Refusal{"focal_short", Dish({"--focal", "2.509"}),
                "--focal 2.509 m is below the shortest focal distance 2.510 m for a 10.00 m dish "
                "(F/D 0.251)"},
        Refusal{"focal_long", Dish({"--focal", "10.01"}),
                "--focal 10.01 m is above the longest focal distance 10.00 m for a 10.00 m dish "
                "(F/D 1.0)"},
        Refusal{"depth_small", Dish({"--depth", "0.624"}),
                "--depth 0.624 m is below the smallest depth 0.625 m for a 10.00 m dish (F/D 1.0)"},
        Refusal{"depth_large", Dish({"--depth", "2.491"}),
                "--depth 2.491 m is above the greatest depth 2.490 m for a 10.00 m dish (F/D "
                "0.251)"},
        Refusal{"step_small", Dish({"--fd", "0.5", "--step", "9.9"}),
                "--step 9.9 mm is below the smallest V X step 10.00 mm"},
        Refusal{"step_large", Dish({"--fd", "0.5", "--step", "2501"}),
                "--step 2501 mm is above the largest V X step 2500 mm"},
        Refusal{"horn_fd_low", Dish({"--fd", "0.5", "--horn-fd", "0.519"}),
                "--horn-fd 0.519 is below the smallest F/D 0.520 of the formula method; "
                "--horn-scaled gives the horn scaled from the F/D 0.55 design, for a dish of any "
                "F/D"},
        // 1 in is 25.4 mm, which the table's whole millimetres would make 25 (and its inch
        // column 0, 1, 1 15/16 ...); 5 in is 127 mm exactly.
        Refusal{"step_in_inches", Dish({"--fd", "0.5", "--step", "1in"}),
                "--step 1in is 25.4 mm, not a whole number of millimetres, the steps of the curve "
                "table: give it in mm (25mm or 26mm)"},
        Refusal{"step_in_centimetres", Dish({"--fd", "0.5", "--step", "2.54cm"}),
                "--step 2.54cm is 25.4 mm, not a whole number of millimetres, the steps of the "
                "curve table: give it in mm (25mm or 26mm)"},
        // 10.368 GHz typed in MHz without its unit.
        Refusal{"frequency_in_mhz_unsaid",
                {"dish", "--frequency", "10368", "--diameter", "1", "--fd", "0.5"},
                "--frequency 10368 GHz is above the highest frequency 50.00 GHz (10368MHz for "
                "megahertz)"},
        Refusal{"hub_whole_dish", Dish({"--fd", "0.5", "--hub", "10"}),
                "--hub 10 m is not smaller than the dish, 10.00 m across"},
        Refusal{"hub_none", Dish({"--fd", "0.5", "--hub", "0"}),
                "--hub 0 m is below the smallest hub 0.001 m (1 mm)"},
        // A hub whose square underflows to 0 once gave NaN rib lengths.
        Refusal{"hub_underflowing", Dish({"--fd", "0.5", "--hub", "1e-2500"}),
                "--hub 1e-2500 m is below the smallest hub 0.001 m (1 mm)"},
        Refusal{"hub_under_a_millimetre", Dish({"--fd", "0.5", "--hub", "0.9mm"}),
                "--hub 0.9mm is below the smallest hub 0.001 m (1 mm)"},
        // At 12 GHz a 0.1 m dish's shortest focal distance D / 3.98407 = 0.0251 m shows as
        // 0.025, and the greatest depth D / 4.016 = 0.0249 m as 0.025; at 0.025 either
        // gives F/D 0.250, which the F/D row refuses.
        Refusal{"focal_under_fd_limit",
                {"dish", "--frequency", "12", "--diameter", "0.1", "--focal", "0.025"},
                "--focal 0.025 m gives F/D 0.250, below the smallest F/D 0.251 for a 0.100 m "
                "dish"},
        Refusal{"depth_under_fd_limit",
                {"dish", "--frequency", "12", "--diameter", "0.1", "--depth", "25mm"},
                "--depth 25mm gives F/D 0.250, below the smallest F/D 0.251 for a 0.100 m dish"},
        Refusal{"ribs_few", Dish({"--fd", "0.5", "--ribs", "2"}),
                "--ribs 2 is outside 3 to 1000 ribs"},
        // A quarter of 231.32 mm.
        Refusal{"surface_rough", Dish({"--fd", "0.5", "--surface-rms", "58"}),
                "--surface-rms 58 mm is above a quarter wavelength 57.83 mm at 1.296 GHz, beyond "
                "which the Ruze formula does not hold"},
        Refusal{"surface_negative", Dish({"--fd", "0.5", "--surface-rms", "-1"}),
                "--surface-rms -1 mm is negative"}),
    [](const auto& info) { return std::string(info.param.name); });

// Mesh at 1.296 GHz (wavelength 231.32 mm): spacing 4.626 to 46.26 mm; for S = 23.1 mm
// the wire is 0.924 to 7.700 mm.
INSTANTIATE_TEST_SUITE_P(
    OtherLimits, RefusalTest,
    ::testing::Values(
        Refusal{"spacing_close",
                {"mesh", "--band", "23cm", "--wire", "1", "--spacing", "4.62"},
                "--spacing 4.62 mm is below the closest spacing 4.626 mm at 1.296 GHz (0.02 "
                "wavelengths)"},
        Refusal{"spacing_wide",
                {"mesh", "--band", "23cm", "--wire", "2", "--spacing", "46.3"},
                "--spacing 46.3 mm is above the widest spacing 46.26 mm at 1.296 GHz (0.2 "
                "wavelengths)"},
        Refusal{"wire_thin",
                {"mesh", "--band", "23cm", "--wire", "0.92", "--spacing", "23.1"},
                "--wire 0.92 mm is below the thinnest wire 0.924 mm for a spacing of 23.10 mm "
                "(S/25)"},
        Refusal{"wire_thick",
                {"mesh", "--band", "23cm", "--wire", "7.71", "--spacing", "23.1"},
                "--wire 7.71 mm is above the thickest wire 7.700 mm for a spacing of 23.10 mm "
                "(S/3)"},
        Refusal{"horn_fd_high",
                {"horn", "--band", "23cm", "--fd", "0.771"},
                "--fd 0.771 is above the largest F/D 0.770 of the formula method; --scaled gives "
                "the horn scaled from the F/D 0.55 design, for a dish of any F/D"},
        // The W2IMU horn's own best F/D is 0.514, below the formula's range.
        Refusal{"horn_fd_w2imu_best",
                {"horn", "--band", "3cm", "--fd", "0.514"},
                "--fd 0.514 is below the smallest F/D 0.520 of the formula method; --scaled gives "
                "the horn scaled from the F/D 0.55 design, for a dish of any F/D"},
        Refusal{"horn_frequency",
                {"horn", "--frequency", "51", "--scaled"},
                "--frequency 51 GHz is above the highest frequency 50.00 GHz"},
        Refusal{
            "offset_wider",
            {"offset", "--band", "3cm", "--width", "0.5", "--height", "0.46", "--depth", "0.043"},
            "--height 0.46 m is less than --width 0.5 m: an offset dish's rim is longest in "
            "the plane of the offset, however the dish is mounted; give its longest diameter "
            "as --height and the diameter square to it as --width"},
        // A hundredth of 0.46 m is 4.6 mm, shown as the screens show a limit.
        Refusal{
            "offset_flat",
            {"offset", "--band", "3cm", "--width", "0.46", "--height", "0.5", "--depth", "1e-30"},
            "--depth 1e-30 m is below a hundredth of the width, 0.005 m; measure the depth "
            "square to the rim plane, at the deepest point"},
        Refusal{
            "offset_micrometre_deep",
            {"offset", "--band", "3cm", "--width", "0.46", "--height", "0.5", "--depth", "1e-6"},
            "--depth 1e-6 m is below a hundredth of the width, 0.005 m; measure the depth "
            "square to the rim plane, at the deepest point"},
        // Centimetres typed without their unit.
        Refusal{"offset_width_in_cm",
                {"offset", "--frequency", "10.368", "--width", "80", "--height", "86", "--depth",
                 "7.5"},
                "--width 80 m is above the largest width 10.00 m for an offset dish; a length "
                "without a unit is in metres (80cm for centimetres)"},
        Refusal{"offset_height_in_cm",
                {"offset", "--band", "3cm", "--width", "0.8", "--height", "86", "--depth", "0.075"},
                "--height 86 m is above the largest height 10.00 m for an offset dish; a length "
                "without a unit is in metres (86cm for centimetres)"},
        Refusal{
            "offset_height_with_unit",
            {"offset", "--band", "3cm", "--width", "8", "--height", "1100cm", "--depth", "0.75"},
            "--height 1100cm is above the largest height 10.00 m for an offset dish"},
        Refusal{"offset_deep",
                {"offset", "--band", "3cm", "--width", "0.46", "--height", "0.5", "--depth", "0.2"},
                "--depth 0.2 m is more than a quarter of the width, 0.115 m; measure the depth "
                "square to the rim plane, at the deepest point"},
        Refusal{
            "offset_small",
            {"offset", "--band", "23cm", "--width", "0.46", "--height", "0.5", "--depth", "0.043"},
            "--width 0.46 m is below the smallest width 0.925 m at 1.296 GHz (4 "
            "wavelengths)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the text of a value is at fault, before any limit applies, and the wording tells the cases
// apart. With no number at the start it "is not a number" (half, e1). With a number followed by
// something that is no unit it "has a unit it cannot take": 0.5.1 is 0.5 and a leftover .1. A
// known unit of the wrong kind "does not fit", as 10m for a frequency. 1e99999 is out of range,
// while the tiny 1e-2500 among the dish limits counts as a number and meets the hub's limit
// instead.
INSTANTIATE_TEST_SUITE_P(
    MalformedValues, RefusalTest,
    ::testing::Values(
        Refusal{"letters", Dish({"--fd", "half"}),
                "--fd \"half\" is not a number (a plain number)"},
        Refusal{"nan",
                {"dish", "--frequency", "nan", "--diameter", "10", "--fd", "0.5"},
                "--frequency \"nan\" is not a number (a frequency in GHz, or a number with GHz "
                "or MHz)"},
        Refusal{"infinity", Dish({"--fd", "inf"}), "--fd \"inf\" is not a number (a plain number)"},
        Refusal{"overflow", Dish({"--fd", "1e99999"}),
                "--fd \"1e99999\" is out of range (a plain number)"},
        Refusal{"hex", Dish({"--fd", "0x1p-1"}),
                "--fd \"0x1p-1\" has a unit it cannot take (a plain number)"},
        Refusal{"empty", Dish({"--fd", ""}), "--fd \"\" is not a number (a plain number)"},
        Refusal{"two_points", Dish({"--fd", "0.5.1"}),
                "--fd \"0.5.1\" has a unit it cannot take (a plain number)"},
        Refusal{"frequency_in_metres",
                {"dish", "--frequency", "10m", "--diameter", "10", "--fd", "0.5"},
                "--frequency \"10m\" has a unit that does not fit (a frequency in GHz, or a "
                "number with GHz or MHz)"},
        Refusal{"diameter_in_ghz",
                {"dish", "--band", "3cm", "--diameter", "3GHz", "--fd", "0.5"},
                "--diameter \"3GHz\" has a unit that does not fit (a length in metres, or a "
                "number with m, cm, mm or in)"},
        Refusal{"ribs_fraction", Dish({"--fd", "0.5", "--ribs", "12.5"}),
                "--ribs \"12.5\" is not a whole number"},
        Refusal{"band_unknown",
                {"dish", "--band", "70cm", "--diameter", "10", "--fd", "0.5"},
                "--band \"70cm\" is not a band preset (tarvone bands lists them)"},
        // Control bytes come back escaped, and a newline cannot split the one line.
        Refusal{"band_with_control_bytes",
                {"dish", "--band", "\x1b[2J\nx\a", "--diameter", "10", "--fd", "0.5"},
                "--band \"\\x1b[2J\\x0ax\\x07\" is not a band preset (tarvone bands lists them)"},
        Refusal{"option_with_control_bytes", Dish({"--fd", "0.5", "--\x1b]0;x\x07"}),
                "unknown option --\\x1b]0;x\\x07"},
        // The screens' field reads a lone point or sign as 0; typed here it is refused.
        Refusal{"lone_point", Dish({"--fd", "."}), "--fd \".\" is not a number (a plain number)"},
        Refusal{"lone_sign", Dish({"--fd", "0.5", "--step", "-"}),
                "--step \"-\" is not a number (a length in millimetres, or a number with mm, cm, "
                "m or in)"},
        Refusal{"exponent_alone", Dish({"--fd", "e1"}),
                "--fd \"e1\" is not a number (a plain number)"},
        Refusal{"source_date", Dish({"--fd", "0.5"}),
                "SOURCE_DATE_EPOCH \"yesterday\" is not a whole number of seconds since 1970",
                "yesterday"}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the values are mostly readable and the set of options is wrong. A clash is reported in the
// order of the option group, not as typed: in "band_and_frequency" --band comes first, from Dish,
// yet the message says "--frequency and --band". "doubled" repeats the --diameter that Dish
// already gave, and "doubled_with_equals" shows that --fd=0.5 counts as the same option as --fd
// 0.5. An option of another subcommand, such as the mesh's --wire, is as unknown to dish as a
// misspelt one.
INSTANTIATE_TEST_SUITE_P(
    MalformedCommandLines, RefusalTest,
    ::testing::Values(
        Refusal{"missing_diameter", {"dish", "--band", "23cm", "--fd", "0.5"}, "give --diameter"},
        Refusal{"missing_frequency",
                {"dish", "--diameter", "10", "--fd", "0.5"},
                "give one of --frequency or --band"},
        Refusal{"missing_shape", Dish({}), "give one of --fd, --focal or --depth"},
        Refusal{"two_shapes", Dish({"--fd", "0.5", "--depth", "1"}),
                "--fd and --depth cannot be given together (give one of --fd, --focal or "
                "--depth)"},
        Refusal{"band_and_frequency", Dish({"--fd", "0.5", "--frequency", "1.296"}),
                "--frequency and --band cannot be given together (give one of --frequency or "
                "--band)"},
        Refusal{"doubled", Dish({"--fd", "0.5", "--diameter", "5"}), "--diameter is given twice"},
        Refusal{"doubled_with_equals", Dish({"--fd=0.5", "--fd=0.6"}), "--fd is given twice"},
        Refusal{"unknown", Dish({"--fd", "0.5", "--colour", "3"}), "unknown option --colour"},
        Refusal{"other_subcommands_option", Dish({"--fd", "0.5", "--wire", "1"}),
                "unknown option --wire"},
        Refusal{"no_value", Dish({"--fd"}), "--fd needs a value (R)"},
        Refusal{"value_for_flag", Dish({"--fd", "0.5", "--horn-scaled=yes"}),
                "--horn-scaled takes no value"},
        Refusal{"stray_word", Dish({"--fd", "0.5", "0.6"}),
                "unexpected word \"0.6\" (options begin with --)"},
        Refusal{"format", Dish({"--fd", "0.5", "--format", "xml"}),
                "--format \"xml\" is not one of text, json, csv"},
        Refusal{"units", Dish({"--fd", "0.5", "--units", "inch"}),
                "--units \"inch\" is not in or metric"},
        Refusal{"horn_method", {"horn", "--band", "23cm"}, "give one of --fd or --scaled"},
        Refusal{"horn_both",
                {"horn", "--band", "23cm", "--fd", "0.6", "--scaled"},
                "--fd and --scaled cannot be given together (give one of --fd or --scaled)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvone::testing
