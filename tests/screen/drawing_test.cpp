// Every drawing call changes exactly the pixels it should: each case starts from a
// picture filled with a marker colour and names, for every pixel, the colour it must end
// with or that it must be left alone. Every pixel it changes must lie in the picture's
// dirty box, or a host that uploads only the box would show a stale picture.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "screen/font_table.h"
#include "screen/lines.h"
#include "screen/picture.h"
#include "screen/text_drawing.h"
#include "support/headless_fixture.h"

namespace tarvone::testing {
namespace {

// None of the expected colours in the table is 5, so a pixel that was wrongly left alone cannot
// pass for a drawn one.
constexpr int kMarker = 5;
// Lies outside the colour numbers, so it cannot be mistaken for a colour to compare with.
constexpr int kUntouched = -1;

// Bit 0 is the leftmost pixel: 0x80 >> 0 tests the top bit of the glyph line and 0x80 >> 7 the
// lowest.
bool GlyphBit(std::uint8_t code, int line, int bit) {
  return (Glyph(code)[line] & (0x80 >> bit)) != 0;
}

// One drawing call and its full effect. The function expected is asked about each pixel of the
// picture, so it must also answer for those far from the drawing.
struct DrawingCase {
  const char* name;
  std::function<void()> prepare = nullptr;  // runs after the marker fill
  std::function<void()> draw;
  std::function<int(int x, int y)> expected;  // colour, or kUntouched
};

// Serves both kinds of test: TEST_P runs once for each table row, while the TEST_F below has no
// parameter and must not call GetParam.
class DrawingTest : public HeadlessTest, public ::testing::WithParamInterface<DrawingCase> {};

TEST_P(DrawingTest, ChangesExactlyItsPixels) {
  const DrawingCase& c = GetParam();
  Video.GraphicsMode = true;
  Video.picture.pixels.fill(kMarker);
  if (c.prepare) c.prepare();
  // Cleared after the fill and prepare, so that the box and the changed flag speak for the call
  // under test alone. The copy below is taken at the same point, so "untouched" means as prepare
  // left it.
  Video.picture.dirty.Clear();
  Video.picture.changed = false;
  const Picture before = Video.picture;
  c.draw();
  const PixelBox& box = Video.picture.dirty;
  // Both loops end once five mismatches are counted; a call that is wrong everywhere would
  // otherwise report every pixel.
  int mismatches = 0;
  for (int y = 0; y < Picture::kHeight && mismatches < 5; ++y) {
    for (int x = 0; x < Picture::kWidth && mismatches < 5; ++x) {
      int want = c.expected(x, y);
      if (want == kUntouched) want = before.At(x, y);
      if (Video.picture.At(x, y) != want) {
        ++mismatches;
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") cell (" << x / 8 << ", " << y / 16
                      << ") is " << int(Video.picture.At(x, y)) << ", want " << want;
      }
      const bool inBox = x >= box.x0 && x <= box.x1 && y >= box.y0 && y <= box.y1;
      // Works one way only: a changed pixel must lie in the box and the changed flag must be set,
      // but the box may also cover pixels that kept their colour.
      if (Video.picture.At(x, y) != before.At(x, y) && !(inBox && Video.picture.changed)) {
        ++mismatches;
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") cell (" << x / 8 << ", " << y / 16
                      << ") changed outside the dirty box (" << box.x0 << ", " << box.y0 << ") .. ("
                      << box.x1 << ", " << box.y1 << ")";
      }
    }
  }
}

// Drawing what the picture already shows changes no pixel: nothing to compare or upload.
TEST_F(DrawingTest, DrawingWhatIsThereMarksNothing) {
  Video.GraphicsMode = true;
  const auto drawAll = [] {  // each on pixels of its own
    ClearWindow(1, 20, 20, 30, 22);
    // An opaque attribute is needed here. Text in an XOR attribute would remove itself in the
    // second round and so change pixels.
    TextAttr = 0x2F;
    WriteAttrText(2, 1, "1.296");
    DrawText(10, 3, "Focal");
    DrawBigText(3, 5, "GHz");
    HLine(84, 11, 58, 255);
    VLine(551, 11, 36);
    PlotPixel(11, 262);
  };
  // The first round puts the shapes there; the marks are then cleared, and only the second round
  // is judged.
  drawAll();
  Video.picture.dirty.Clear();
  Video.picture.changed = false;
  drawAll();
  EXPECT_TRUE(Video.picture.dirty.Empty());
  EXPECT_FALSE(Video.picture.changed);
}

int NothingChanges(int, int) {
  return kUntouched;
}

// Text positions are cells of 8 by 16 pixels counted from 0, so column 2, row 1 covers x 16 to 23
// and y 16 to 31.
const DrawingCase kCases[] = {
    {.name = "DrawTextEmpty", .draw = [] { DrawText(3, 3, ""); }, .expected = NothingChanges},
    {.name = "DrawBigTextEmpty", .draw = [] { DrawBigText(3, 3, ""); }, .expected = NothingChanges},
    {.name = "WriteAttrTextEmpty",
     .draw =
         [] {
           TextAttr = 0x0F;
           WriteAttrText(3, 3, "");
         },
     .expected = NothingChanges},
    {.name = "DrawTextOneCellOpaque",
     .draw = [] { DrawText(0, 0, "A"); },
     .expected =
         [](int x, int y) {
           if (x >= 8 || y >= 16) return kUntouched;
           return GlyphBit('A', y, x) ? 15 : 0;
         }},
    {.name = "DrawBigTextDoublesEveryPixel",
     .draw = [] { DrawBigText(5, 1, "A"); },
     .expected =
         [](int x, int y) {
           // Big column 5 starts at byte column 2 x 5 + 1 = 11, which is x 88. Each glyph pixel
           // fills two by two: x 90 and 91 both show bit 1.
           if (x < 88 || x > 103 || y < 16 || y > 47) return kUntouched;
           return GlyphBit('A', (y - 16) / 2, (x - 88) / 2) ? 15 : 0;
         }},
    {.name = "WriteAttrTextOpaque47",
     .draw =
         [] {
           TextAttr = 0x2F;
           WriteAttrText(2, 1, "7");
         },
     .expected =
         [](int x, int y) {
           if (x < 16 || x > 23 || y < 16 || y > 31) return kUntouched;
           return GlyphBit('7', y - 16, x - 16) ? 15 : 0;
         }},
    {.name = "WriteAttrTextXorOverColour1",
     .prepare = [] { ClearWindow(1, 2, 1, 2, 1); },
     .draw =
         [] {
           // The text is XORed in: 14 XOR 1 gives 15 on the glyph's pixels, and the rest keep
           // colour 1. In the next case a second write turns 15 back into 1.
           TextAttr = 0x9E;
           WriteAttrText(2, 1, "7");
         },
     .expected =
         [](int x, int y) {
           if (x < 16 || x > 23 || y < 16 || y > 31) return kUntouched;
           return GlyphBit('7', y - 16, x - 16) ? 15 : 1;
         }},
    {.name = "WriteAttrTextXorTwiceRestores",
     .prepare = [] { ClearWindow(1, 2, 1, 2, 1); },
     .draw =
         [] {
           TextAttr = 0x9E;
           WriteAttrText(2, 1, "7");
           WriteAttrText(2, 1, "7");
         },
     .expected = NothingChanges},
    {.name = "HLineSolid",
     .draw = [] { HLine(84, 11, 58, 255); },
     .expected = [](int x, int y) { return y == 11 && x >= 88 && x <= 551 ? 15 : kUntouched; }},
    {.name = "HLineCountZero", .draw = [] { HLine(84, 11, 0, 255); }, .expected = NothingChanges},
    {.name = "VLineClearsTheRestOfItsByte",
     .draw = [] { VLine(551, 11, 36); },
     .expected =
         [](int x, int y) {
           // The 36 rows start one below the given y, so 12 to 47. The pixel at x 551 is the last
           // of the byte from 544, and the other seven are set to 0.
           if (y < 12 || y > 47 || x < 544 || x > 551) return kUntouched;
           return x == 551 ? 15 : 0;
         }},
    {.name = "DashedVLineThreeThenFour",
     .draw = [] { DashedVLine(129, 65, 12); },
     .expected =
         [](int x, int y) {
           // The 12 rows after 65 are 66 to 77: three drawn, four skipped, four drawn, and row 77
           // falls in the next gap. Skipped rows keep their old pixels.
           const bool dash = (y >= 66 && y <= 68) || (y >= 73 && y <= 76);
           if (!dash || x < 128 || x > 135) return kUntouched;
           return x == 129 ? 15 : 0;
         }},
    {.name = "PlotPixelColour15",
     .draw = [] { PlotPixel(11, 262); },
     .expected = [](int x, int y) { return x == 11 && y == 262 ? 15 : kUntouched; }},
    {.name = "ClearWindowBothBoundsIncluded",
     .draw = [] { ClearWindow(2, 1, 1, 2, 2); },
     .expected = [](int x,
                    int y) { return x >= 8 && x < 24 && y >= 16 && y < 48 ? 2 : kUntouched; }},
    {.name = "DrawTextClippedAtColumn79",
     .draw = [] { DrawText(78, 29, "ABCD"); },
     .expected =
         [](int x, int y) {
           // C and D would fall in columns 80 and 81; they must vanish, not wrap round to the left
           // edge.
           if (y < 464 || x < 624) return kUntouched;
           const char code = x < 632 ? 'A' : 'B';
           return GlyphBit(code, y - 464, x % 8) ? 15 : 0;
         }},
    {.name = "WriteAttrTextBlankLineFromColumn1",
     .draw =
         [] {
           TextAttr = 0x04;
           // From column 1 there is room for 79 of the 80 blanks. The last must not spill into the
           // next row, and column 0 stays as it was.
           WriteAttrText(1, 3, std::string(80, ' '));
         },
     .expected = [](int x, int y) { return y >= 48 && y < 64 && x >= 8 ? 0 : kUntouched; }},
    {.name = "DrawBigTextClippedPastTheRightEdge",
     .draw = [] { DrawBigText(38, 0, "AB"); },
     .expected =
         [](int x, int y) {
           // Letter 1 covers byte columns 77 and 78; letter 2 would cover 79 and 80.
           if (y > 31 || x < 616) return kUntouched;
           // Only the left half of B fits, so x 632 to 639 show its bits 0 to 3.
           const char code = x < 632 ? 'A' : 'B';
           const int left = x < 632 ? 616 : 632;
           return GlyphBit(code, y / 2, (x - left) / 2) ? 15 : 0;
         }},
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Calls, DrawingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExpandGlyphTest, DoublesNibblesIntoQuarters) {
  std::uint8_t glyph[16] = {};
  glyph[0] = 0xF9;  // left nibble 15 -> 255, right nibble 9 (bits 3 and 0) -> 195
  glyph[7] = 0x10;
  glyph[8] = 0x08;
  const BigTile tile = ExpandGlyph(glyph);
  EXPECT_EQ(tile.topLeft[0], 255);
  EXPECT_EQ(tile.topLeft[1], 255);
  EXPECT_EQ(tile.topRight[0], 195);
  EXPECT_EQ(tile.topRight[1], 195);
  EXPECT_EQ(tile.topLeft[14], 3);
  EXPECT_EQ(tile.topLeft[15], 3);
  EXPECT_EQ(tile.bottomRight[0], 192);
  EXPECT_EQ(tile.bottomRight[1], 192);
  EXPECT_EQ(tile.bottomLeft[0], 0);
}

using ReadCellCharTest = HeadlessTest;

// A cell is read back from its pixels, where any colour but 0 counts as lit. Blank cells therefore
// read as 0, even where a space or code 255 was drawn, and filled cells read as 219.
TEST_F(ReadCellCharTest, MatchesGlyphs) {
  Video.GraphicsMode = true;
  DrawText(1, 1, "5");
  DrawText(2, 1, " ");
  DrawText(3, 1, std::string(1, static_cast<char>(255)));  // an empty glyph like 0 and 32
  ClearWindow(2, 4, 1, 4, 1);
  TextAttr = 0x0F;
  WriteAttrText(5, 1, "A");
  ClearWindow(3, 6, 1, 6, 1);
  // 12 XOR 3 is 15, so the letter stands on a ground that is lit as well and cannot be told from a
  // solid block.
  TextAttr = 0x9C;
  WriteAttrText(6, 1, "A");  // colour 15 on colour 3: every pixel lit
  struct {
    int col;
    std::uint8_t code;
  } const cells[] = {{0, 0}, {1, '5'}, {2, 0}, {3, 0}, {4, 219}, {5, 'A'}, {6, 219}};
  for (const auto& cell : cells) {
    SCOPED_TRACE(cell.col);
    SetCursor(cell.col, 1);
    EXPECT_EQ(ReadCellChar(), cell.code);
  }
}

TEST_F(ReadCellCharTest, WriteAttrTextLeavesTheCursorAfterTheText) {
  Video.GraphicsMode = true;
  TextAttr = 0x0F;
  WriteAttrText(10, 4, "1.296");
  // Five characters from column 10 leave the cursor at 10 + 5.
  EXPECT_EQ(Video.CursorCol, 15);
  EXPECT_EQ(Video.CursorRow, 4);
}

}  // namespace
}  // namespace tarvone::testing
