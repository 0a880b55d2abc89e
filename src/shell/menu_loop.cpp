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

void OpenCalculator() {
  switch (CalcMode) {
    case 1:
      EditRow = 1;
      PrevRow = 2;
      OpenDishScreen();
      break;
    case 2:
      EditRow = 6;
      PrevRow = 5;
      OpenHornScreen();
      break;
    default:
      EditRow = 4;
      PrevRow = 5;
      OpenMeshScreen();
      break;
  }
  do {
    EditKeyStep();
  } while (LastKey != 27);
  ClearWindow(0, 25, 13, 54, 19);
  MenuRedraw = true;
  ClearWorkAreas();
  MenuPrevSel = 4;
}

}  // namespace

void MenuLoop() {
  for (;;) {
    if (MenuRedraw) DrawMainScreen();
    if (MenuPrevSel != MenuSel) MoveHighlight();
    CalcMode = 0;
    LastKey = ReadKey();
    if (LastKey == 13) {
      CalcMode = MenuSel;
    } else if (LastKey == 0) {
      LastKey = ReadKey();
      switch (LastKey) {
        case scan::F1:
          ShowHelp();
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
          CalcMode = 4;
          break;
        default:
          break;
      }
    }
    if (CalcMode >= 1 && CalcMode <= 3) OpenCalculator();
    if (CalcMode == 4) return;
    if (MenuSel == 0) MenuSel = 4;
    if (MenuSel > 4) MenuSel = 1;
  }
}

}  // namespace tarvone
