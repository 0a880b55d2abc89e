#include "dish/dish_compute.h"

namespace tarvone {

DishState Dish;

void ResetDishState() { Dish = DishState{}; }

void DishCompute() {}

}  // namespace tarvone
