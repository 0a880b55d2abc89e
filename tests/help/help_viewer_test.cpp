/*
 * Feeds scripted keys to the help viewer on the headless host, then reads the drawn rows, glyph
 * colours and page number back from the picture. ShowHelp returns when a key closes it; a script
 * that runs out throws ScriptEnded instead, which tells a test that the help was still open. Page
 * text is expected by line number from HelpLine, so the layouts test placement rather than
 * wording. The page is kept in global state, so table cases call SetUp again before they start.
 */
#include "help/help_viewer.h"

#include <string>

#include "entry/parameter_tables.h"
#include "help/help_text.h"
#include "host/key_script.h"
#include "screen/picture.h"
#include "shell/shell_state.h"
#include "support/headless_fixture.h"

namespace tarvone::testing {
namespace {

// The caller's redraw as the help hands back to it: how often, and with which attribute.
int g_redraws = 0;
std::uint8_t g_redrawAttr = 0;
void CountRedraw() {
  ++g_redraws;
  g_redrawAttr = TextAttr;
}

class HelpViewerTest : public HeadlessTest {
 protected:
  // The help opened from the main menu with these keys; true when it closed.
  bool HelpWith(const std::string& keys) {
    StartGraphics();
    AppendKeys(keys);
    g_redraws = 0;
    try {
      ShowHelp(CountRedraw);
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }

  static std::string Row(int row) { return CellText(1, row, 77); }
  // Padding to the 77 cells that Row reads makes a comparison also prove the rest of the row
  // blank. A text over 77 characters would wrap the unsigned subtraction.
  static std::string Text(const std::string& text) {
    return text + std::string(77 - text.size(), ' ');
  }
  static const std::string kBlank;
};

const std::string HelpViewerTest::kBlank(77, ' ');

// The colour of the glyph pixels of a cell (0 when nothing is lit).
std::uint8_t InkOf(int col, int row) {
  std::uint8_t ink = 0;
  // A cell is 8 by 16 pixels: cell (2, 0) covers x 16 to 23 and y 0 to 15. The last lit pixel in
  // scan order decides, so the cell must hold one ink on a background of 0.
  for (int y = 16 * row; y < 16 * row + 16; ++y) {
    for (int x = 8 * col; x < 8 * col + 8; ++x) {
      if (Video.picture.At(x, y) != 0) ink = Video.picture.At(x, y);
    }
  }
  return ink;
}

// Lines first..last of a page on consecutive rows from firstRow.
struct LineRun {
  int first, last, firstRow;
};

TEST_F(HelpViewerTest, PageOneLayout) {
  EXPECT_FALSE(HelpWith(""));
  EXPECT_EQ(Row(0), HelpLine(1));
  EXPECT_EQ(InkOf(2, 0), 4);  // the title drawn again in attribute 4
  EXPECT_EQ(Row(1), kBlank);
  EXPECT_EQ(Row(10), Text("Brief description"));
  EXPECT_EQ(InkOf(1, 10), 4);
  EXPECT_EQ(Row(19), Text("Entering new data"));
  for (const LineRun& run : {LineRun{2, 9, 2}, LineRun{10, 17, 11}, LineRun{18, 25, 20}}) {
    for (int line = run.first; line <= run.last; ++line) {
      SCOPED_TRACE(line);
      EXPECT_EQ(Row(run.firstRow + line - run.first), HelpLine(line));
    }
  }
  EXPECT_EQ(Row(28), kBlank);
  EXPECT_EQ(CellText(0, 29, 80),
            " Page 1      Use 1-4, Page Up/Down, \x18\x19 or Space Bar, other key to exit" +
                std::string(10, ' '));
  EXPECT_EQ(InkOf(6, 29), 4);
  EXPECT_EQ(InkOf(1, 29), 15);
}

TEST_F(HelpViewerTest, LaterPagesLayout) {
  // On pages 2 and 3 runs and headings together account for rows 0 to 28; page 4 ends on row 15,
  // and rows 16, 27 and 28 stand for the cleared part.
  const struct {
    const char* keys;
    std::vector<LineRun> runs;
    std::vector<std::pair<int, std::string>> headings;  // row, text ("" for a gap)
  } pages[] = {
      {"2",
       {{26, 31, 0}, {32, 45, 7}, {46, 51, 22}},
       {{6, "Dish design"}, {21, "Horn design"}, {28, ""}}},
      {"3",
       {{52, 57, 1}, {58, 69, 8}, {70, 76, 21}},
       {{0, "Dish surface information"}, {7, ""}, {20, ""}, {28, ""}}},
      // Page 4 after page 3: everything below its last line is cleared.
      {"34",
       {{77, 80, 0}, {81, 81, 7}, {82, 88, 9}},
       {{4, ""}, {5, "Distribution"}, {6, ""}, {8, ""}, {16, ""}, {27, ""}, {28, ""}}},
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(page.keys);
    SetUp();
    EXPECT_FALSE(HelpWith(page.keys));
    for (const LineRun& run : page.runs) {
      for (int line = run.first; line <= run.last; ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Row(run.firstRow + line - run.first), HelpLine(line));
      }
    }
    for (const auto& [row, text] : page.headings) {
      SCOPED_TRACE(row);
      EXPECT_EQ(Row(row), Text(text));
    }
  }
}

TEST_F(HelpViewerTest, PagingKeysWrap) {
  const struct {
    const char* keys;
    int page;
  } cases[] = {
      {"", 1},        {"<Space>", 2},  {"<Space><Space><Space><Space>", 1},
      {"<Up>", 4},    {"<PgUp>", 4},   {"<Down>", 2},
      {"<PgDn>3", 3}, {"4<Down>", 1},  {"4<PgDn>", 1},
      {"2<Up>", 1},   {"3<Space>", 4}, {"4<Space>", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    SetUp();
    EXPECT_FALSE(HelpWith(c.keys));
    EXPECT_EQ(HelpPage, c.page);
    EXPECT_EQ(CellText(6, 29, 1), std::to_string(c.page));
    // Page 3 has its heading on row 0, so its first numbered line is on row 1.
    EXPECT_EQ(Row(c.page == 3 ? 1 : 0), HelpLine(HelpFirstLine[c.page]));
  }
}

// Marks a cell of the page text just before the n-th key byte is read, to see whether
// that key redraws the page.
class MarkingHost : public HeadlessHost {
 public:
  // Left at 0, the first decrement gives -1 and no mark is made.
  int keysBeforeMark = 0;
  std::uint8_t ReadKeyByte() override {
    if (--keysBeforeMark == 0) SetPixel(83, 197, 9);
    return HeadlessHost::ReadKeyByte();
  }
};

TEST_F(HelpViewerTest, SamePageKeyRedrawsOnlyTheNumber) {
  const struct {
    const char* keys;
    bool redrawn;
    int page;
  } cases[] = {{"44", false, 4}, {"43", true, 3}, {"22", false, 2}, {"2<Space>", true, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    SetUp();
    MarkingHost marking;
    marking.version = host.version;
    SetCurrentHost(&marking);
    StartGraphics();
    // Both keys of a case are single bytes, so a count of 2 puts the mark after the first key's
    // page is drawn and before the second key is read.
    marking.keysBeforeMark = 2;
    marking.AppendScript(ParseKeyScript(c.keys).items);
    EXPECT_THROW(ShowHelp(CountRedraw), ScriptEnded);
    // The pixel lies in row 12 of the page text, so a redraw paints over it, while a new page
    // number on row 29 leaves it.
    EXPECT_EQ(PixelAt(83, 197) != 9, c.redrawn);
    EXPECT_EQ(CellText(6, 29, 1), std::to_string(c.page));
  }
}

TEST_F(HelpViewerTest, WhichKeysClose) {
  enum Result { KStaysOpen, KClosesTakingTheKey, KClosesOnTheHeldKey };
  const struct {
    const char* keys;
    Result result;
  } cases[] = {
      {"<Esc>", KClosesTakingTheKey},
      {"<Enter>", KClosesTakingTheKey},
      {"<F1>", KClosesTakingTheKey},
      {"x", KClosesTakingTheKey},
      {"<F3>", KClosesTakingTheKey},
      {"<Home>", KClosesTakingTheKey},
      {"<RShift>", KClosesOnTheHeldKey},
      {"<RCtrl>", KClosesOnTheHeldKey},
      {"<RAlt>", KClosesOnTheHeldKey},
      {"<Win>", KClosesOnTheHeldKey},
      {"<CapsLock>", KClosesOnTheHeldKey},
      {"<NumLock>", KClosesOnTheHeldKey},
      {"<LShift>", KStaysOpen},
      {"<LCtrl>", KStaysOpen},
      {"<LAlt>", KStaysOpen},
      {"<Wait:20>", KStaysOpen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    SetUp();
    // Going to page 3 first gives the page check below its force, since the help starts on page 1.
    EXPECT_EQ(HelpWith(std::string("3") + c.keys), c.result != KStaysOpen);
    EXPECT_EQ(HelpPage, 3);  // closing leaves the page as it was
    // A key that closes is consumed: nothing is left for the menu.
    if (c.result == KClosesTakingTheKey) {
      // F1 arrives as a zero byte and a scan code, so closing must read both, or the second would
      // be left for the menu.
      EXPECT_TRUE(host.ScriptUsedUp());
    }
  }
}

TEST_F(HelpViewerTest, ClosingRedrawsTheCallerOnceInWhite) {
  EXPECT_FALSE(HelpWith("2"));
  EXPECT_EQ(g_redraws, 0);  // still open
  EXPECT_TRUE(HelpWith("<Esc>"));
  EXPECT_EQ(g_redraws, 1);
  EXPECT_EQ(g_redrawAttr, 15);
}

TEST_F(HelpViewerTest, HeldKeyClosesWithoutTakingTheNextKey) {
  EXPECT_TRUE(HelpWith("<RShift>x"));
  EXPECT_EQ(host.ReadKeyByte(), 'x');
}

TEST_F(HelpViewerTest, PageRememberedAcrossVisits) {
  // The second F1 comes from a screen opened off the menu and has no page key after it, so page 3
  // can only be the remembered one.
  EXPECT_FALSE(RunProgramWith("<F1>3<Esc><Enter><F1>"));
  EXPECT_EQ(HelpPage, 3);
  EXPECT_EQ(Row(0), Text("Dish surface information"));
  EXPECT_EQ(CellText(6, 29, 1), "3");
}

}  // namespace
}  // namespace tarvone::testing
