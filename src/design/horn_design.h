// The W2IMU dual-mode feed horn as a value: scaled from the F/D 0.55 design, or by the
// formula method for the F/D of the dish it is to feed, by the horn screen's computation.
#pragma once

#include <optional>
#include <string>

#include "design/refusal.h"
#include "numeric/extended.h"

namespace tarvone {

struct HornInputs {
  Extended frequencyGhz = 1.296L;
  // The formula method for this F/D; none: scaled.
  std::optional<Extended> formulaFdRatio = std::nullopt;
};

struct HornDesign {
  Extended frequencyGhz = 0;
  Extended wavelengthM = 0;
  bool scaled = true;
  std::string frequencyText;  // as the horn's results title it: "  1.296 GHz"
  Extended fdRatio = 0;       // the dish F/D the horn is designed for
  Extended angleDeg = 0;      // the taper's wall against the axis
  // Inside diameters and lengths of the two cylinders, and the probe.
  Extended diameterBMm = 0;
  Extended lengthBMm = 0;
  Extended diameterAMm = 0;
  Extended lengthAMm = 0;
  Extended probeLengthMm = 0;
  Extended probePositionMm = 0;  // from the end cap
  // The limits the horn screen enforces.
  Limits frequencyLimitsGhz;
  Limits fdRatioLimits;  // of the formula method
};

// Checked as the horn screen checks its rows: the frequency, then the F/D.
Designed<HornDesign> DesignHorn(const HornInputs& inputs);

}  // namespace tarvone
