// Mesh leakage: accepts the edited mesh row, keeps spacing and wire within limits that
// follow the wavelength, and shows leakage, gain loss and ground noise.
#pragma once

namespace tarvone {

struct MeshState {
  long double MeshWavelength = 0;  // mm, 299.793 / GHz
  long double LeakageDb = 0;       // L: the loss through the mesh, positive
  long double Transmission = 0;    // T = 10^(-L/10), the power let through
  long double GainLossDb = 0;      // -10 log10(1 - T)
  long double GroundNoiseK = 0;    // 290 K times T
};
extern MeshState Mesh;

void ResetMeshState();

// Accept, limits and clamping, the loss, then the limits, results and other rows drawn.
void MeshCompute();

}  // namespace tarvone
