#include "entry/field_readback.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/parameter_tables.h"
#include "number_text/decimal_text.h"
#include "screen/picture.h"
#include "screen/text_drawing.h"
#include "support/headless_fixture.h"

namespace tarvone::testing {
namespace {

constexpr int kRow = 3;  // parameter row 3, text row 22

class FieldReadbackTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    StartGraphics();
    EditRow = kRow;
    // The green input box, as every calculator screen has it.
    ClearWindow(2, 43, 19, 78, 28);
  }
  // Field text as the editor leaves it: opaque glyphs, colour 15 on 0.
  static void DrawField(const std::string& text, int col = 58) {
    TextAttr = 47;
    WriteAttrText(col, ScreenRowOf(kRow), text);
  }
};

struct ReadCase {
  const char* name;
  const char* drawn;  // at column 58, attribute 47; a '#' is drawn as the block cursor
  int drawnCount;     // cells drawn, the rest of the field left as nothing drawn
  bool valid;
  long double value;
};

TEST_F(FieldReadbackTest, ReadsFieldByTheRules) {
  const ReadCase cases[] = {
      {"LeadingBlank", " 1.296", 6, true, 1.296L},
      {"TrailingDrawnBlanksByDel", "2.51  ", 6, true, 2.51L},
      {"TrailingCellsNothingDrawn", "2.5", 3, true, 2.5L},
      {"BlockCursorReadsAsBlank", "#1.296", 6, true, 1.296L},
      {"LonePointIsZero", "     .", 6, true, 0.0L},
      {"PointWithoutFraction", "   12.", 6, true, 12.0L},
      {"BlankBetweenDigits", "1 2   ", 6, false, 0.0L},
      {"TwoPoints", "1.2.3 ", 6, false, 0.0L},
      {"AllDrawnBlanks", "      ", 6, false, 0.0L},
      {"NothingDrawn", "", 0, false, 0.0L},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Start from a field with nothing drawn in it.
    ClearWindow(0, 58, ScreenRowOf(kRow), 63, ScreenRowOf(kRow));
    std::string text(c.drawn);
    for (char& ch : text) {
      if (ch == '#') ch = static_cast<char>(219);
    }
    if (c.drawnCount > 0) DrawField(text.substr(0, c.drawnCount));
    FieldValue = 99;
    ReadFieldValue();
    if (c.valid) {
      EXPECT_EQ(FieldError, 0);
      EXPECT_EQ(FieldValue, c.value);
    } else {
      EXPECT_NE(FieldError, 0);
      EXPECT_EQ(FieldValue, 0.0L);
    }
  }
}

TEST_F(FieldReadbackTest, ReadFieldTextTakesCellsAfterStart) {
  DrawField(" 1.296");
  EXPECT_EQ(ReadFieldText(58, 4), "1.29");
  // Column 64 is green after the clear: it reads as a block and comes back a blank.
  EXPECT_EQ(ReadFieldText(62, 2), "6 ");
}

struct ConvertCase {
  const char* text;
  int error;
  long double value;
};

TEST(ConvertDecimalTextTest, DecimalRealOrFirstBadPosition) {
  const ConvertCase cases[] = {
      {"  -1.5", 0, -1.5L}, {"+2", 0, 2.0L},  {".25", 0, 0.25L},  {"1.5E2", 0, 150.0L},
      {"2e-1", 0, 0.2L},    {"1 2", 2, 0.0L}, {"1.2.3", 4, 0.0L}, {"1E", 3, 0.0L},
      {"", 1, 0.0L},        {"   ", 4, 0.0L}, {"-", 2, 0.0L},
  };
  for (const ConvertCase& c : cases) {
    SCOPED_TRACE(c.text);
    long double value = 99;
    EXPECT_EQ(ConvertDecimalText(c.text, value), c.error);
    EXPECT_EQ(value, c.value);
  }
}

}  // namespace
}  // namespace tarvone::testing
