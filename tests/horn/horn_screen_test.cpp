/*
 * Runs the horn screen through scripted keys and reads the result back from the picture: small
 * text by cell, the big title by matching glyphs, and the drawing by single pixels. The cases
 * cover both design methods, the limits of the two entry rows and the frequency that the horn
 * shares with the dish and mesh screens. RunProgramWith is expected to return false, as the script
 * ends with a screen still open for inspection. Loops call SetUp before each case, so values
 * entered in one do not reach the next.
 */
#include "horn/horn_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/parameter_tables.h"
#include "horn/horn_compute.h"
#include "screen/font_table.h"
#include "screen/picture.h"
#include "screen/text_drawing.h"
#include "support/headless_fixture.h"

namespace tarvone::testing {
namespace {

using HornScreenTest = HeadlessTest;

// From the main menu, where the horn is one step below the entry the cursor starts on.
const std::string kOpenHorn = "<Down><Enter>";

// Six characters typed over the whole field from its first column.
std::string TypeField(const std::string& text) {
  // The spaces matter as much as the digits: "50" typed over " 1.296" without them would leave
  // "50.296", which is above the frequency limit. Text beyond six characters is dropped.
  std::string keys = "<Home>";
  for (std::size_t i = 0; i < 6; ++i) keys += i < text.size() ? std::string(1, text[i]) : "<Space>";
  return keys;
}

// Compares lit against unlit only, so a glyph matches in whatever colour it was drawn. Bit 7 of a
// tile byte is the leftmost pixel.
bool TileMatches(const std::array<std::uint8_t, 16>& tile, int byteCol, int top) {
  for (int j = 0; j < 16; ++j) {
    for (int k = 0; k < 8; ++k) {
      const bool lit = HeadlessTest::PixelAt(8 * byteCol + k, top + j) != 0;
      if (lit != (((tile[j] >> (7 - k)) & 1) != 0)) return false;
    }
  }
  return true;
}

// Double-size letters, read back by matching the expanded glyphs: letter i of a text
// drawn at big-letter column col covers byte columns 2 (col + i) - 1 and 2 (col + i).
std::string BigTextAt(int col, int row, int count) {
  // A letter is four tiles, two wide and two high. For col 1 the first letter has left = 2 * (1 +
  // 1) - 1 = 3, which is byte columns 3 and 4, or pixels 24 to 39. A cell that fits no glyph comes
  // back as '?', so a half-erased letter fails the comparison instead of passing unseen.
  std::string text;
  for (int i = 1; i <= count; ++i) {
    char found = '?';
    for (int code = 0; code < 256; ++code) {
      const BigTile tile = ExpandGlyph(Glyph(static_cast<std::uint8_t>(code)));
      const int left = 2 * (col + i) - 1;
      if (TileMatches(tile.topLeft, left, 16 * row) &&
          TileMatches(tile.topRight, left + 1, 16 * row) &&
          TileMatches(tile.bottomLeft, left, 16 * (row + 1)) &&
          TileMatches(tile.bottomRight, left + 1, 16 * (row + 1))) {
        // Codes are tried upwards and the first match wins, so an empty cell is found as code 0
        // before the real space is reached; it is reported as a space to compare with ordinary
        // text.
        found = code == 0 ? ' ' : static_cast<char>(code);
        break;
      }
    }
    text.push_back(found);
  }
  return text;
}

// The dimensions as the screen shows them, padding included, so that a shifted or badly rounded
// number fails too.
struct HornPicture {
  const char* angle;  // with the degree sign
  const char* diameterB;
  const char* lengthB;
  const char* diameterA;
  const char* lengthA;
  const char* probeLength;
  const char* probePosition;
};

void ExpectDimensions(const HornPicture& want) {
  EXPECT_EQ(HeadlessTest::CellText(44, 4, 5), want.angle);
  EXPECT_EQ(HeadlessTest::CellText(13, 12, 6), want.diameterB);
  EXPECT_EQ(HeadlessTest::CellText(17, 21, 6), want.lengthB);
  EXPECT_EQ(HeadlessTest::CellText(51, 12, 6), want.diameterA);
  EXPECT_EQ(HeadlessTest::CellText(58, 17, 6), want.lengthA);
  EXPECT_EQ(HeadlessTest::CellText(71, 9, 6), want.probeLength);
  EXPECT_EQ(HeadlessTest::CellText(62, 4, 6), want.probePosition);
}

TEST_F(HornScreenTest, OpensInTheScaledMethod) {
  EXPECT_FALSE(RunProgramWith(kOpenHorn));
  EXPECT_EQ(ScreenId, ScreenKind::Horn);
  EXPECT_FALSE(DishScreenActive);
  // Row 5, the F/D ratio, is out of the cursor's reach in this method, so the first row is also
  // the only one.
  EXPECT_EQ(FirstRow, 6);
  EXPECT_EQ(EditRow, 6);
  EXPECT_EQ(BigTextAt(1, 1, 37), "W2IMU Feed horn Design for 1.296 GHz ");
  ExpectDimensions({.angle = "30.0\xF8",
                    .diameterB = " 300.7",
                    .lengthB = " 314.6",
                    .diameterA = " 164.2",
                    .lengthA = " 185.1",
                    .probeLength = "  53.2",
                    .probePosition = "  81.0"});
  EXPECT_EQ(CellText(1, 24, 39), "Scaled dimensions for output waveguide.");
  EXPECT_EQ(CellText(1, 25, 32), "Suitable for a F/D ratio of 0.55");
  EXPECT_EQ(CellText(4, 28, 29), "All dimensions in millimetres");
  EXPECT_EQ(CellText(58, 25, 6), " 1.296");
  // The panel: frame and row texts over green, the F/D value in the scaled style.
  EXPECT_EQ(ColourCellText(44, 21, 33), "\xC9" + std::string(31, '\xCD') + "\xBB");
  EXPECT_EQ(ColourCellText(46, 22, 29), "Toggle Scale/ZENOF with S key");
  EXPECT_EQ(ColourCellText(46, 24, 29), "F/D ratio    0.550 0.52  0.77");
  EXPECT_EQ(ColourCellText(46, 25, 12), "Freqency GHz");
  EXPECT_EQ(ColourCellText(46, 27, 29), "Use keys 0-9 . \x11\xC4\x18\x19\xC4\x10 <Enter>");
  // Looks for colour 8 in cells 59 to 63 of row 24, where the F/D value stands. One such pixel is
  // enough, as the text itself was compared above.
  int darkGrey = 0;
  for (int y = 16 * 24; y < 16 * 25; ++y) {
    for (int x = 8 * 59; x < 8 * 64; ++x) darkGrey += PixelAt(x, y) == 8 ? 1 : 0;
  }
  EXPECT_GT(darkGrey, 0);
  EXPECT_EQ(CellText(46, 29, 29), "F1 Help  F3 Save  Esc to exit");
}

TEST_F(HornScreenTest, TaperWallsRoundHalvesToEven) {
  EXPECT_FALSE(RunProgramWith(kOpenHorn));
  // Column i has the upper wall at 62 + o and the lower at 313 - o, o = 0.55 i rounded.
  struct Case {
    int i, o;
  };
  // The halves are the telling cases: 5.5, 27.5 and 49.5 go up to 6, 28 and 50, while 16.5 and
  // 38.5 go down to 16 and 38. Rounding halves in one fixed direction would fail some of them.
  const Case cases[] = {{.i = 0, .o = 0},   {.i = 10, .o = 6},  {.i = 30, .o = 16},
                        {.i = 50, .o = 28}, {.i = 70, .o = 38}, {.i = 90, .o = 50},
                        {.i = 103, .o = 57}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.i);
    EXPECT_EQ(PixelAt(264 + c.i, 62 + c.o), 15);
    EXPECT_EQ(PixelAt(264 + c.i, 313 - c.o), 15);
  }
  EXPECT_EQ(PixelAt(274, 67), 0);  // 5.5 went up to 6, not down to 5
  EXPECT_EQ(PixelAt(294, 79), 0);  // 16.5 went down to 16
}

// With a single row to stand on, each move wraps back to it, also after Enter has accepted the
// value.
TEST_F(HornScreenTest, CursorStaysOnTheFrequencyRowWhileScaled) {
  for (const char* keys : {"<Up>", "<Down>", "<Up><Up>", "<Down><Enter><Up>"}) {
    SCOPED_TRACE(keys);
    SetUp();
    EXPECT_FALSE(RunProgramWith(kOpenHorn + keys));
    EXPECT_EQ(EditRow, 6);
  }
}

// Several cases pair the last lit pixel of a line with the dark one beyond it, such as 615 and 616
// on y 119, so a line one pixel too long fails as well as one too short.
TEST_F(HornScreenTest, LineEndsWhereTheDrawingNeedsThem) {
  EXPECT_FALSE(RunProgramWith(kOpenHorn));
  struct Case {
    int x, y;
    bool lit;
  };
  const Case cases[] = {
      {.x = 16, .y = 63, .lit = true},   {.x = 16, .y = 312, .lit = true},    // open end
      {.x = 559, .y = 119, .lit = true}, {.x = 559, .y = 256, .lit = true},   // end cap
      {.x = 480, .y = 163, .lit = true}, {.x = 480, .y = 164, .lit = false},  // probe tip
      {.x = 615, .y = 119, .lit = true}, {.x = 616, .y = 119, .lit = false},
      {.x = 335, .y = 62, .lit = true},  {.x = 336, .y = 62, .lit = false},  // angle line
      {.x = 472, .y = 95, .lit = true},  {.x = 488, .y = 96, .lit = true},   // connector
      {.x = 129, .y = 66, .lit = true},  {.x = 129, .y = 70, .lit = false},  // dashes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    // Only white counts as lit here; a pixel in another colour is taken as dark.
    EXPECT_EQ(PixelAt(c.x, c.y) == 15, c.lit);
  }
}

// Only the angle, diameterB and lengthB follow the ratio; the other four stay as in the scaled
// design. For 0.77, 1.8095 and 3.6179 wavelengths of 231.32 mm give 418.6 and 836.9.
TEST_F(HornScreenTest, FormulaMethodOnTheScreen) {
  struct Case {
    const char* fd;  // typed into the F/D row; empty keeps 0.55
    HornPicture want;
    const char* secondLine;
  };
  const Case cases[] = {
      {.fd = "",
       .want = {"34.5\xF8", " 299.0", " 309.8", " 164.2", " 185.1", "  53.2", "  81.0"},
       .secondLine = "formulas for a F/D ratio of 0.55"},
      {.fd = "0.52",
       .want = {"36.5\xF8", " 282.7", " 213.2", " 164.2", " 185.1", "  53.2", "  81.0"},
       .secondLine = "formulas for a F/D ratio of 0.52"},
      {.fd = "0.77",
       .want = {"24.6\xF8", " 418.6", " 836.9", " 164.2", " 185.1", "  53.2", "  81.0"},
       .secondLine = "formulas for a F/D ratio of 0.77"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fd);
    SetUp();
    std::string keys = kOpenHorn + "S";
    // S brings the F/D row into reach, and one step up from the frequency row lands on it.
    if (*c.fd != '\0') keys += "<Up>" + TypeField(c.fd) + "<Enter>";
    EXPECT_FALSE(RunProgramWith(keys));
    EXPECT_FALSE(HornScaled);
    EXPECT_EQ(FirstRow, 5);
    EXPECT_EQ(host.toneCount, 0);
    ExpectDimensions(c.want);
    EXPECT_EQ(CellText(1, 24, 39), "Output waveguide dimensions from ZENOF ");
    EXPECT_EQ(CellText(1, 25, 32), c.secondLine);
  }
  // Any typed ratio shows with two decimals; an exact half rounds up, as in the field.
  struct Ratio {
    const char* typed;
    const char* shown;
  };
  // 0.625 has an exact binary form, so it is a true half and tests the rounding rule, not a
  // conversion error.
  for (const Ratio& r :
       {Ratio{.typed = "0.62", .shown = "0.62"}, Ratio{.typed = "0.625", .shown = "0.63"}}) {
    SCOPED_TRACE(r.typed);
    SetUp();
    EXPECT_FALSE(RunProgramWith(kOpenHorn + "S<Up>" + TypeField(r.typed) + "<Enter>"));
    EXPECT_EQ(CellText(1, 25, 32), std::string("formulas for a F/D ratio of ") + r.shown);
  }
}

TEST_F(HornScreenTest, SwitchingBackRestoresTheScaledDesign) {
  // From the formula method with the cursor on the F/D row.
  EXPECT_FALSE(RunProgramWith(kOpenHorn + "S<Up>" + TypeField("0.62") + "<Enter>S<Up>"));
  EXPECT_TRUE(HornScaled);
  EXPECT_EQ(FirstRow, 6);
  // The typed 0.62 is not kept: going back to the scaled method puts the fixed ratio in again.
  EXPECT_EQ(HornValue[5], 0.55L);
  EXPECT_EQ(EditRow, 6);  // the row wrap keeps the cursor off the fixed F/D row
  EXPECT_EQ(ColourCellText(58, 24, 6), " 0.550");
  EXPECT_EQ(CellText(1, 24, 39), "Scaled dimensions for output waveguide.");
  EXPECT_EQ(CellText(1, 25, 32), "Suitable for a F/D ratio of 0.55");
  ExpectDimensions({"30.0\xF8", " 300.7", " 314.6", " 164.2", " 185.1", "  53.2", "  81.0"});
}

// The first two rows of the table miss the ratio limits of 0.52 and 0.77, the next two the
// frequency limits of 0.1 and 50. The last two are not numbers at all, one with a gap inside and
// one with two points.
TEST_F(HornScreenTest, RefusedEntriesBeepOnce) {
  struct Case {
    const char* typed;
    int row;  // 5 is reached in the formula method only
    long double kept;
  };
  const Case cases[] = {
      {.typed = "0.519", .row = 5, .kept = 0.55L}, {.typed = "0.771", .row = 5, .kept = 0.55L},
      {.typed = "0.09", .row = 6, .kept = 1.296L}, {.typed = "50.01", .row = 6, .kept = 1.296L},
      {.typed = "1 2", .row = 6, .kept = 1.296L},  {.typed = "1.2.3", .row = 6, .kept = 1.296L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    SetUp();
    const std::string toRow = c.row == 5 ? "S<Up>" : "";
    EXPECT_FALSE(RunProgramWith(kOpenHorn + toRow + TypeField(c.typed) + "<Enter>"));
    EXPECT_EQ(host.toneCount, 1);
    // Compared exactly, because a refused entry must leave the stored value untouched.
    EXPECT_EQ(HornValue[c.row], c.kept);
  }
}

// At 50 GHz a wavelength is about 6 mm and the probe length comes to 1.38. At 0.1 GHz it is about
// 2998 mm, and 3.6179 of them make 10846, which fills five of the six cells and leaves no room for
// decimals.
TEST_F(HornScreenTest, SmallestAndLargestValuesFitTheField) {
  EXPECT_FALSE(RunProgramWith(kOpenHorn + TypeField("50") + "<Enter>"));
  EXPECT_EQ(CellText(71, 9, 6), "  1.38");
  SetUp();
  EXPECT_FALSE(RunProgramWith(kOpenHorn + TypeField("0.1") + "<Enter>S<Up>" + TypeField("0.77") +
                              "<Enter>"));
  EXPECT_EQ(CellText(17, 21, 6), " 10846");
}

// "12.500 GHz" fills ten letters but "1.296 GHz" only nine, so the shorter text needs its trailing
// space to erase the old z.
TEST_F(HornScreenTest, TitleFrequencyLeavesNoStrayLetter) {
  EXPECT_FALSE(RunProgramWith(kOpenHorn + TypeField("12.5") + "<Enter>"));
  EXPECT_EQ(BigTextAt(28, 1, 10), "12.500 GHz");
  SetUp();
  EXPECT_FALSE(
      RunProgramWith(kOpenHorn + TypeField("12.5") + "<Enter>" + TypeField("1.296") + "<Enter>"));
  // Starts one letter earlier than the check above, to include the space before the frequency.
  EXPECT_EQ(BigTextAt(27, 1, 11), " 1.296 GHz ");
  // The title rounds an exact half as the field does.
  SetUp();
  EXPECT_FALSE(RunProgramWith(kOpenHorn + TypeField("1.0625") + "<Enter>"));
  EXPECT_EQ(BigTextAt(28, 1, 10), "1.063 GHz ");
  EXPECT_EQ(CellText(58, 25, 6), " 1.063");
}

TEST_F(HornScreenTest, OpeningCommitsTheShownValue) {
  // A frequency typed on the dish screen as 1.2346 is shown, and so taken, as 1.235.
  StartGraphics();
  // MeshValue[4] is left alone here, so finding the new value in it later shows that opening the
  // screen passed the frequency on.
  DishValue[1] = 1.2346L;
  HornValue[6] = 1.2346L;
  // OpenHornScreen is called without the menu, so the test sets the mode and the cursor rows
  // itself.
  CalcMode = CalcKind::Horn;
  EditRow = 6;
  PrevRow = 5;
  OpenHornScreen();
  EXPECT_NEAR(static_cast<double>(HornValue[6]), 1.235, 1e-12);
  EXPECT_EQ(DishValue[1], HornValue[6]);
  EXPECT_EQ(MeshValue[4], HornValue[6]);
  EXPECT_EQ(FrequencyText, "1.235 GHz ");
  EXPECT_EQ(host.toneCount, 0);
}

TEST_F(HornScreenTest, FrequencyIsSharedBetweenTheScreens) {
  struct Case {
    const char* name;
    std::string keys;
    int col, row;  // the frequency field of the screen open at the end
    const char* shown;
    long double ghz;
  };
  // Esc returns to the menu with the cursor on the screen just left, so the next screen is reached
  // by single steps from there.
  const Case cases[] = {
      {.name = "horn to mesh",
       .keys = kOpenHorn + TypeField("10") + "<Enter><Esc><Down><Enter>",
       .col = 58,
       .row = 23,
       .shown = " 10.00",
       .ghz = 10.0L},
      {.name = "mesh to horn",
       .keys = "<Down><Down><Enter>" + TypeField("2.4") + "<Enter><Esc><Up><Enter>",
       .col = 58,
       .row = 25,
       .shown = " 2.400",
       .ghz = 2.4L},
      {.name = "dish to horn",
       .keys = "<Enter>" + TypeField("5.76") + "<Enter><Esc><Down><Enter>",
       .col = 58,
       .row = 25,
       .shown = " 5.760",
       .ghz = 5.76L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    EXPECT_FALSE(RunProgramWith(c.keys));
    EXPECT_EQ(CellText(c.col, c.row, 6), c.shown);
    EXPECT_NEAR(static_cast<double>(DishValue[1]), static_cast<double>(c.ghz), 1e-12);
    EXPECT_EQ(HornValue[6], DishValue[1]);
    EXPECT_EQ(MeshValue[4], DishValue[1]);
  }
  // Reads the picture left by the last case, so "dish to horn" has to stay at the end of the
  // table.
  EXPECT_EQ(BigTextAt(28, 1, 10), "5.760 GHz ");
}

}  // namespace
}  // namespace tarvone::testing
