// The dish screen: the parabola drawing, the curve table, the results panel and the
// input box with the six dish rows.
#pragma once

namespace tarvone {

void OpenDishScreen();
// DishCompute, then the curve table, the results, the other rows and the limits.
void ShowDishResults();

}  // namespace tarvone
