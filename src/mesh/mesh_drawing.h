// The five-by-five wire grid of the mesh screen as constant line tables: vertical
// segments for VLine, horizontal runs of whole bytes for HLine.
#pragma once

#include <array>

#include "screen/lines.h"

namespace tarvone {

extern const std::array<VLineSegment, 12> MeshVLines;
extern const std::array<HLineRun, 14> MeshHLines;

// The vertical segments, then the horizontal runs over them.
void DrawMeshGrid();

}  // namespace tarvone
