// The colours the inks print in, shared by both back ends.
#pragma once

#include "template/drawing.h"

namespace tarvone::templates {

struct Rgb {
  double red, green, blue;  // 0 to 1
};

inline Rgb ColourOf(Ink ink) {
  switch (ink) {
    case Ink::Black:
      return {0, 0, 0};
    case Ink::Grey:
      return {0.4, 0.4, 0.4};
    case Ink::White:
      return {1, 1, 1};
    case Ink::CalibrationTint:
      // A pale blue that nothing else uses, light enough to print on any printer.
      return {220 / 255.0, 235 / 255.0, 247 / 255.0};
  }
  return {0, 0, 0};
}

// Dash pattern of dashed strokes, in mm.
inline constexpr double kDashOn = 3.0;
inline constexpr double kDashOff = 2.0;

// The font both back ends ask for; Debian's fonts-dejavu-core provides it, and fontconfig
// finds it without a network.
inline constexpr const char* kFontFamily = "DejaVu Sans";

}  // namespace tarvone::templates
