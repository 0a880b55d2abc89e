// Mesh leakage: accepts the edited mesh row, keeps spacing and wire within limits that
// follow the wavelength, and shows leakage, gain loss and ground noise.
#pragma once

namespace tarvone {

void ResetMeshState();

void MeshCompute();

}  // namespace tarvone
