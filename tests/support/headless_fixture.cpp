/*
 * Runs the program against a headless host fed from a key script and reads the outcome back from
 * the picture. When the script is used up, ScriptEnded unwinds out of the program, and the helpers
 * catch it as the normal way to stop at a key wait. Shared program state survives that, so tests
 * can inspect it afterwards.
 */
#include "support/headless_fixture.h"

#include <cstring>

#include "entry/field_editor.h"
#include "screen/font_table.h"
#include "screen/picture.h"
#include "screen/text_drawing.h"
#include "shell/main_screen.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace tarvone::testing {

void HeadlessTest::SetUp() {
  // A new host drops the keys and settings of an earlier run, which lets tests call SetUp again
  // between cases. Tests that need another version or display change it after this call.
  host = HeadlessHost();
  host.version = OsVersion{6, 22};
  host.date = CalendarDate{2006, 1, 5, 4};
  SetCurrentHost(&host);
  ResetProgramState();
  CaptureFont();
}

void HeadlessTest::TearDown() {
  SetCurrentHost(nullptr);
}

void HeadlessTest::AppendKeys(const std::string& script) {
  KeyScriptResult parsed = ParseKeyScript(script);
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  host.AppendScript(parsed.items);
}

// Returns true when the program ended by itself, with its result in end; on false, end keeps its
// earlier value.
bool HeadlessTest::RunProgramWith(const std::string& script, const std::string& colour) {
  AppendKeys(script);
  try {
    end = RunProgram(colour);
    return true;
  } catch (const ScriptEnded&) {
    return false;
  }
}

void HeadlessTest::StartGraphics() {
  // Start-up runs up to the menu loop's first key read.
  try {
    RunProgram("");
  } catch (const ScriptEnded&) {
  }
}

void HeadlessTest::RunEditor(const std::string& script) {
  AppendKeys(script);
  try {
    // The loop has no exit of its own; ScriptEnded leaves it once the keys are used up.
    for (;;) EditKeyStep(nullptr);  // scripts here never open the help
  } catch (const ScriptEnded&) {
  }
}

std::string HeadlessTest::CellText(int col, int row, int count) {
  std::string text;
  for (int c = col; c < col + count; ++c) {
    SetCursor(c, row);
    const std::uint8_t code = ReadCellChar();
    text.push_back(code == 0 ? ' ' : static_cast<char>(code));
  }
  return text;
}

// Reads text whatever its colours, by rebuilding the glyph from the pixels. The commonest value in
// the 8 by 16 cell counts as background, the lower number winning a tie, and other pixels become
// set bits with the leftmost at 0x80. The lowest matching code is taken, and '?' marks a cell that
// matches no glyph.
std::string HeadlessTest::ColourCellText(int col, int row, int count) {
  std::string text;
  for (int c = col; c < col + count; ++c) {
    int histogram[16] = {};
    for (int j = 0; j < 16; ++j) {
      for (int k = 0; k < 8; ++k) ++histogram[PixelAt(8 * c + k, 16 * row + j)];
    }
    int background = 0;
    for (int i = 1; i < 16; ++i) {
      if (histogram[i] > histogram[background]) background = i;
    }
    std::uint8_t pattern[16] = {};
    for (int j = 0; j < 16; ++j) {
      for (int k = 0; k < 8; ++k) {
        if (PixelAt(8 * c + k, 16 * row + j) != background) {
          pattern[j] |= static_cast<std::uint8_t>(0x80 >> k);
        }
      }
    }
    char found = '?';
    for (int code = 0; code < 256; ++code) {
      if (std::memcmp(Glyph(static_cast<std::uint8_t>(code)), pattern, 16) == 0) {
        found = code == 0 ? ' ' : static_cast<char>(code);
        break;
      }
    }
    text.push_back(found);
  }
  return text;
}

// Returns 0 when no item is highlighted and -1 when several are. An item counts if its text
// matches and its top left pixel is 1; for item 1 that is pixel 224, 224.
int HeadlessTest::HighlightedMenuItem() {
  int found = 0;
  for (int item = 1; item <= 4; ++item) {
    if (ColourCellText(28, 13 + item, 24) == MenuText[item] &&
        PixelAt(28 * 8, (13 + item) * 16) == 1) {
      found = found == 0 ? item : -1;
    }
  }
  return found;
}

std::uint8_t HeadlessTest::PixelAt(int x, int y) {
  return Video.picture.At(x, y);
}

}  // namespace tarvone::testing
