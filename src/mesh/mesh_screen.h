// The mesh screen: the wire grid drawing, the labels and results, the input panel.
#pragma once

namespace tarvone {

void OpenMeshScreen();

}  // namespace tarvone
