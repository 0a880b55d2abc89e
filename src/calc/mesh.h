// Mesh leakage as values: the spacing and the wire held within the limits that follow
// from the wavelength, then the leakage, the gain it costs and the ground noise.
#pragma once

#include "calc/shown_limit.h"
#include "numeric/extended.h"

namespace tarvone {

struct MeshRows {
  Extended frequencyGhz = 1.296L;
  Extended wireDiameterMm = 1.54L;
  Extended wireSpacingMm = 23.1L;  // centre to centre
};

struct MeshComputation {
  MeshRows rows;  // the spacing and the wire pulled within their limits
  // Spacing from 0.02 to 0.2 wavelengths, wire from S/25 to S/3, not yet as shown.
  Limits wireSpacingLimitsMm;
  Limits wireDiameterLimitsMm;
  Extended leakageDb = 0;     // L: the loss through the mesh, positive
  Extended gainLossDb = 0;    // -10 log10(1 - T)
  Extended groundNoiseK = 0;  // 290 K times T
};

MeshComputation ComputeMesh(MeshRows rows);

}  // namespace tarvone
