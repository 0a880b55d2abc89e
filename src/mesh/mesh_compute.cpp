#include "mesh/mesh_compute.h"

namespace tarvone {

void ResetMeshState() {}

void MeshCompute() {}

}  // namespace tarvone
