// The slots of the horn's dimensions, numbered from 1 as the horn's results list them:
// the angle in degrees, then the two cylinders and the probe in wavelengths.
#pragma once

namespace tarvone {

inline constexpr int kHornAngle = 1;  // deg, the taper's wall against the axis
inline constexpr int kDiameterB = 2;
inline constexpr int kLengthB = 3;
inline constexpr int kDiameterA = 4;
inline constexpr int kLengthA = 5;
inline constexpr int kProbeLength = 6;
inline constexpr int kProbePosition = 7;
// The scaled design's angle, diameter B and length B, kept while the formula method is on.
inline constexpr int kScaledAngle = 8;
inline constexpr int kScaledDiameterB = 9;
inline constexpr int kScaledLengthB = 10;

}  // namespace tarvone
