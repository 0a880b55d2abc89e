/*
 * Paints the main screen and moves the menu's highlight. The notices and hints are XORed onto the
 * picture, so DrawMainScreen needs a freshly painted background: a second call over its own output
 * would take them away again. The menu items use opaque glyphs and can be redrawn freely, which
 * MoveHighlight relies on.
 */
#include "shell/main_screen.h"

#include <string>

#include "entry/parameter_tables.h"
#include "screen/lines.h"
#include "screen/palette.h"
#include "screen/text_attributes.h"
#include "screen/text_drawing.h"
#include "shell/shell_state.h"

namespace tarvone {

namespace {

const std::string kBanner = " TARVONEKELMOSTRIPALUNEX V 2 ";
const std::string kNoticeProgram = "tarvone V 2, dish antenna calculator by the tarvone developers";
const std::string kNoticeTerms = "Free software under the GNU GPL version 2 or later";

std::string MenuBoxLine(char left, char right) {
  // One corner, 26 line characters and another corner make 28 cells, columns 26 to 53, where the
  // side bars are drawn too.
  return std::string(1, left) + std::string(26, static_cast<char>(205)) + std::string(1, right);
}

}  // namespace

void ClearWorkAreas() {
  ClearWindow(3, 0, 0, 79, 12);
  // The four windows overlap in places, which does no harm because they all use one colour.
  ClearWindow(3, 0, 21, 79, 29);
  ClearWindow(3, 0, 12, 24, 20);
  ClearWindow(3, 55, 10, 79, 20);
}

void DrawMainScreen() {
  SetPaletteReg(0, 2, BackgroundColour());
  TextAttr = kHintAttr;
  ScreenId = ScreenKind::MainMenu;
  for (int y = 12; y <= 15; ++y) HLine(88, y, 56, 0);
  for (int y = 205; y <= 207; ++y) HLine(196, y, 30, 0);
  // The 29 characters cover byte columns 11 to 68, which is pixels 88 to 551, the same two values
  // passed to VLine below.
  DrawBigText(5, 1, kBanner);
  HLine(84, 11, 58, 255);
  HLine(84, 48, 58, 255);
  VLine(88, 11, 36);
  VLine(551, 11, 36);
  WriteAttrText(11, 5, kNoticeProgram);
  WriteAttrText(14, 7, kNoticeTerms);
  DrawText(26, 13, MenuBoxLine(static_cast<char>(201), static_cast<char>(187)));
  DrawText(26, 20, MenuBoxLine(static_cast<char>(200), static_cast<char>(188)));
  for (int row = 14; row <= 19; ++row) {
    DrawText(26, row, std::string(1, static_cast<char>(186)));
    DrawText(53, row, std::string(1, static_cast<char>(186)));
  }
  // Entry 0 of MenuText is empty, so items 1 to 4 fall on rows 14 to 17.
  for (int i = 1; i <= 4; ++i) DrawText(28, 13 + i, MenuText[i]);
  TextAttr = 0x2E;
  WriteAttrText(
      29, 19,
      std::string("Select with ") + static_cast<char>(24) + static_cast<char>(25) + " <Enter>");
  // One write of "DOS " major "." minor " in use": the same pixels as separate writes of
  // "DOS  .", the major at column 48 and the minor at column 50 for a one-digit major.
  TextAttr = 0x94;
  WriteAttrText(44, 26, "DOS " + ShellText.DosMajorText + "." + ShellText.DosMinorText + " in use");
  TextAttr = kHintAttr;
  WriteAttrText(20, 26, "F1 for help and info");
  MenuRedraw = false;
}

void MoveHighlight() {
  TextAttr = 0x9E;
  // The bar has to be laid first: XOR 14 on its colour 1 gives 15 for the letters. Columns 28 to
  // 51 are exactly the 24 characters of an item.
  ClearWindow(1, 28, 13 + MenuSel, 51, 13 + MenuSel);
  WriteAttrText(28, 13 + MenuSel, MenuText[MenuSel]);
  TextAttr = 0x2F;
  // Opaque glyphs wipe the old bar. MenuPrevSel must differ from MenuSel on entry, or this would
  // erase the bar just drawn.
  DrawText(28, 13 + MenuPrevSel, MenuText[MenuPrevSel]);
  MenuPrevSel = MenuSel;
}

}  // namespace tarvone
