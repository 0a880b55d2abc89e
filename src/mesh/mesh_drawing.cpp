#include "mesh/mesh_drawing.h"

#include "screen/lines.h"

namespace tarvone {

// Wires 5 pixels thick, each drawn as its two edges; pitch 52 across, 53 down.
const std::array<VLineSegment, 12> MeshVLines = {{
    {31, 80, 240},
    {36, 80, 240},
    {83, 80, 240},
    {88, 80, 240},
    {135, 80, 240},
    {140, 80, 240},
    {187, 80, 240},
    {192, 80, 240},
    {239, 80, 240},
    {244, 80, 240},
    {138, 330, 30},  // extension lines of S at the third and fourth wire's centre
    {190, 330, 30},
}};

const std::array<HLineRun, 14> MeshHLines = {{
    {16, 90, 29},
    {16, 95, 29},
    {16, 143, 29},
    {16, 148, 29},
    {16, 196, 29},
    {16, 201, 29},
    {16, 249, 29},
    {16, 254, 29},
    {16, 302, 29},
    {16, 307, 29},
    {265, 92, 3},  // marks of S at the first two wires' centres
    {265, 145, 3},
    {265, 196, 3},  // marks of the wire diameter at the third wire's edges
    {265, 201, 3},
}};

void DrawMeshGrid() {
  DrawLineTables(MeshVLines, MeshHLines);
}

}  // namespace tarvone
