// The five-by-five wire grid of the mesh screen as constant line tables: vertical
// segments for VLine, horizontal runs of whole bytes for HLine.
#pragma once

#include <array>

namespace tarvone {

struct MeshSegment {
  int x, y, length;  // lights (x, y + 1) .. (x, y + length)
};
struct MeshRun {
  int x, y, bytes;  // fills byte columns x / 8 + 1 .. x / 8 + bytes of scan line y
};

extern const std::array<MeshSegment, 12> MeshVLines;
extern const std::array<MeshRun, 14> MeshHLines;

// The vertical segments, then the horizontal runs over them.
void DrawMeshGrid();

}  // namespace tarvone
