// The dish arithmetic: accepts the edited dish row, then derives focal distance, F/D,
// depth, V X step, the smallest diameter and the five results.
#pragma once

#include <cstdint>

#include "numeric/extended.h"

namespace tarvone {

struct DishState {
  Extended Wavelength = 0;  // metres, 0.299793 / GHz; HornCompute writes it too
  Extended DishRadius = 0;  // metres
  Extended DepthMm = 0;
  std::uint8_t CurveDecimals = 0;
};
extern DishState Dish;
inline auto& Wavelength = Dish.Wavelength;
inline auto& DishRadius = Dish.DishRadius;
inline auto& DepthMm = Dish.DepthMm;
inline auto& CurveDecimals = Dish.CurveDecimals;

void ResetDishState();

// Accepts the edited row when the dish screen is active, then DishComputeValues.
void DishCompute();
// Everything that follows from the stored dish inputs and EditRow, reading no field.
void DishComputeValues();
// The focal-distance and depth limits that follow from the diameter (F/D 0.251 to 1.0),
// before they are kept as shown.
void ComputeDiameterLimits();

}  // namespace tarvone
