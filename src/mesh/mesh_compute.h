// Mesh leakage: accepts the edited mesh row, keeps spacing and wire within limits that
// follow the wavelength, and shows leakage, gain loss and ground noise.
#pragma once

#include "numeric/extended.h"

namespace tarvone {

struct MeshState {
  Extended LeakageDb = 0.0L;     // L: the loss through the mesh, positive
  Extended GainLossDb = 0.0L;    // -10 log10(1 - T)
  Extended GroundNoiseK = 0.0L;  // 290 K times T
};
extern MeshState Mesh;

void ResetMeshState();

// Accept, limits and clamping, the loss, then the limits, results and other rows drawn.
void MeshCompute();
// The limits (unrounded), the clamping and the three results from the stored mesh inputs;
// draws nothing.
void MeshComputeValues();

}  // namespace tarvone
