// The dish arithmetic: accepts the edited dish row, then derives focal distance, F/D,
// depth, V X step, the smallest diameter and the five results.
#pragma once

#include <cstdint>

namespace tarvone {

struct DishState {
  long double Wavelength = 0;  // metres, 0.299793 / GHz; HornCompute writes it too
  long double DishRadius = 0;  // metres
  long double DepthMm = 0;
  std::uint8_t CurveDecimals = 0;
};
extern DishState Dish;
inline auto& Wavelength = Dish.Wavelength;
inline auto& DishRadius = Dish.DishRadius;
inline auto& DepthMm = Dish.DepthMm;
inline auto& CurveDecimals = Dish.CurveDecimals;

void ResetDishState();

void DishCompute();

}  // namespace tarvone
