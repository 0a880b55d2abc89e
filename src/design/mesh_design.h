// Leakage through a wire-mesh dish surface as a value, by the mesh calculator's own
// computation. The spacing is checked against the limits that follow from the wavelength,
// then the wire against those that follow from that spacing, each as the screen shows it.
#pragma once

#include "design/refusal.h"

namespace tarvone {

struct MeshInputs {
  long double frequencyGhz = 1.296L;
  long double wireDiameterMm = 1.54L;
  long double wireSpacingMm = 23.1L;  // centre to centre
};

struct MeshDesign {
  long double frequencyGhz = 0;
  long double wireDiameterMm = 0;
  long double wireSpacingMm = 0;
  long double leakageDb = 0;  // through the mesh, as the screen shows it: negative
  long double gainLossDb = 0;
  long double groundNoiseK = 0;  // the ground's 290 K that leaks through
  // The limits in force: the frequency's fixed ones, the spacing's from the wavelength
  // (0.02 to 0.2 wavelengths) and the wire's from the spacing (S/25 to S/3).
  Limits frequencyLimitsGhz;
  Limits wireSpacingLimitsMm;
  Limits wireDiameterLimitsMm;
};

Designed<MeshDesign> DesignMesh(const MeshInputs& inputs);

}  // namespace tarvone
