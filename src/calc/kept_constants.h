// The calculators' constants that fall short of the exact figure, each with the exact one
// beside it. Every number on the screens and in the results files comes from these
// digits, so they are kept exactly as written here: "correcting" one changes what the
// program shows. (The dish's gain and edge-taper steps use 20 / ln 10, 10 / ln 10 and
// 720 / pi to full precision; those stay where they are used.)
#pragma once

#include "numeric/extended.h"

namespace tarvone {

// Speed of light in m x GHz, wavelength in m = this / f in GHz (dish, horn); exact
// 0.299792458.
inline constexpr Extended kLightSpeedMGhz = 0.299793L;
// The same in mm x GHz (mesh); exact 299.792458.
inline constexpr Extended kLightSpeedMmGhz = 299.793L;
// Dish depth in mm = D^2 / (this x f), D and f in m, from d = D^2 / 16f; exact 0.016.
inline constexpr Extended kDepthDivisor = 0.01599995L;
// Focal distance = D / this at F/D 0.251, the least the dish allows; exact 1 / 0.251 =
// 3.9840637.
inline constexpr Extended kFocalDivisorAtMinFd = 3.98407L;
// Degrees per radian (mesh); exact 180 / pi = 57.2957795131.
inline constexpr Extended kDegreesPerRadian = 57.29577951L;
// The rim's full angle in degrees per radian of the half angle (dish); exact 360 / pi =
// 114.591559.
inline constexpr Extended kFullAngleDegreesPerRadian = 114.5916L;
// dB per neper of an amplitude ratio (mesh); exact 20 / ln 10 = 8.68588963807.
inline constexpr Extended kDbPerNeperAmplitude = 8.685889638L;
// dB per neper of a power ratio (mesh); exact 10 / ln 10 = 4.34294481903.
inline constexpr Extended kDbPerNeperPower = 4.342944819L;
// Cut-off wavelength of TE11 in a round guide per unit of diameter (horn); exact
// pi / 1.84118 = 1.70629.
inline constexpr Extended kCutOffTe11 = 1.706L;
// The same for TM11 (horn); exact pi / 3.83171 = 0.81989.
inline constexpr Extended kCutOffTm11 = 0.82L;

}  // namespace tarvone
