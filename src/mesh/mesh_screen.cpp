#include "mesh/mesh_screen.h"

#include "entry/parameter_tables.h"

namespace tarvone {

void OpenMeshScreen() { ScreenId = 4; }

}  // namespace tarvone
