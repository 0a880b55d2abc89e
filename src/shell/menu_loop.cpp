/*
 * Runs the menu in passes: redraw if asked, move the highlight, read a key, act on it. CalcMode
 * carries the choice from the key handling to the end of the pass. MenuRedraw and a difference
 * between MenuSel and MenuPrevSel tell the next pass what to draw, so code that spoils the screen
 * sets these instead of drawing the menu itself. An opened calculator has its own key loop, which
 * ends when LastKey is 27.
 */
#include "shell/menu_loop.h"

#include "dish/dish_screen.h"
#include "entry/field_editor.h"
#include "entry/parameter_tables.h"
#include "help/help_viewer.h"
#include "horn/horn_screen.h"
#include "mesh/mesh_screen.h"
#include "screen/keyboard.h"
#include "screen/palette.h"
#include "screen/text_drawing.h"
#include "shell/main_screen.h"
#include "shell/shell_state.h"

namespace tarvone {

namespace {

// Back from the help: the menu panel and the work areas cleared, the menu drawn again.
void RedrawMenuAfterHelp() {
  ClearWindow(0, 25, 13, 54, 20);
  ClearWorkAreas();
  MenuRedraw = true;
  // Differs from MenuSel, so the menu loop draws the highlight again.
  if (MenuPrevSel < 3) {
    ++MenuPrevSel;
  } else {
    --MenuPrevSel;
  }
}

void RedrawHornAfterHelp() {
  // The other horn row, so the editor's next pass redraws both values.
  PrevRow = static_cast<std::uint8_t>(11 - EditRow);
  OpenHornScreen();
}

void OpenCalculator() {
  HelpReturn redrawAfterHelp = nullptr;
  switch (CalcMode) {
    case CalcKind::Dish:
      EditRow = 1;
      PrevRow = 2;
      OpenDishScreen();
      redrawAfterHelp = OpenDishScreen;
      break;
    case CalcKind::Horn:
      EditRow = 6;
      PrevRow = 5;
      OpenHornScreen();
      redrawAfterHelp = RedrawHornAfterHelp;
      break;
    default:
      EditRow = 4;
      PrevRow = 5;
      OpenMeshScreen();
      redrawAfterHelp = OpenMeshScreen;
      break;
  }
  do {
    EditKeyStep(redrawAfterHelp);
  } while (LastKey != 27);
  ClearWindow(0, 25, 13, 54, 19);
  MenuRedraw = true;
  ClearWorkAreas();
  // Calculators open from items 1 to 3, so 4 differs from MenuSel and the highlight is drawn
  // again.
  MenuPrevSel = 4;
}

}  // namespace

void MenuLoop() {
  for (;;) {
    if (MenuRedraw) DrawMainScreen();
    if (MenuPrevSel != MenuSel) MoveHighlight();
    // Reset on each pass; otherwise the calculator just left would open again after an arrow key.
    CalcMode = CalcKind::Menu;
    LastKey = ReadKey();
    if (LastKey == 13) {
      CalcMode = static_cast<CalcKind>(MenuSel);
    } else if (LastKey == 0) {
      // A 0 announces a special key, whose scan code is the next read.
      LastKey = ReadKey();
      switch (LastKey) {
        case scan::F1:
          ShowHelp(RedrawMenuAfterHelp);
          break;
        case scan::Down:
          MenuPrevSel = MenuSel;
          ++MenuSel;
          break;
        case scan::Up:
          MenuPrevSel = MenuSel;
          --MenuSel;
          break;
        case scan::F7:
        case scan::F8:
          CycleBackground(LastKey, 3);
          break;
        case scan::AltX:
          CalcMode = CalcKind::Leave;
          break;
        default:
          break;
      }
    }
    if (CalcMode >= CalcKind::Dish && CalcMode <= CalcKind::Mesh) OpenCalculator();
    if (CalcMode == CalcKind::Leave) return;
    // Wraps before MenuSel next serves as an index into MenuText: Up from 1 gives 0 and becomes 4,
    // Down from 4 gives 5 and becomes 1.
    if (MenuSel == 0) MenuSel = 4;
    if (MenuSel > 4) MenuSel = 1;
  }
}

}  // namespace tarvone
