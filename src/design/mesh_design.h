// Leakage through a wire-mesh dish surface as a value, by the mesh calculator's own
// computation. The spacing is checked against the limits that follow from the wavelength,
// then the wire against those that follow from that spacing, each as the screen shows it.
#pragma once

#include "design/refusal.h"
#include "numeric/extended.h"

namespace tarvone {

struct MeshInputs {
  Extended frequencyGhz = 1.296L;
  Extended wireDiameterMm = 1.54L;
  Extended wireSpacingMm = 23.1L;  // centre to centre
};

struct MeshDesign {
  Extended frequencyGhz = 0;
  Extended wireDiameterMm = 0;
  Extended wireSpacingMm = 0;
  Extended leakageDb = 0;  // through the mesh, as the screen shows it: negative
  Extended gainLossDb = 0;
  Extended groundNoiseK = 0;  // the ground's 290 K that leaks through
  // The limits in force: the frequency's fixed ones, the spacing's from the wavelength
  // (0.02 to 0.2 wavelengths) and the wire's from the spacing (S/25 to S/3).
  Limits frequencyLimitsGhz;
  Limits wireSpacingLimitsMm;
  Limits wireDiameterLimitsMm;
};

Designed<MeshDesign> DesignMesh(const MeshInputs& inputs);

}  // namespace tarvone
