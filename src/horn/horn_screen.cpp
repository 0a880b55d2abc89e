#include "horn/horn_screen.h"

#include "entry/parameter_tables.h"

namespace tarvone {

void OpenHornScreen() {
  DishScreenActive = false;
  ScreenId = 3;
}

void ShowHornResults() {}

}  // namespace tarvone
