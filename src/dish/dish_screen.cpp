#include "dish/dish_screen.h"

#include "entry/parameter_tables.h"

namespace tarvone {

void OpenDishScreen() {
  DishScreenActive = true;
  ScreenId = 2;
}

void ShowDishResults() {}

}  // namespace tarvone
