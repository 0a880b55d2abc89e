// The side view of the W2IMU horn as constant line tables: vertical segments for VLine
// and horizontal runs of whole bytes for HLine.
#pragma once

#include <array>

#include "screen/lines.h"

namespace tarvone {

extern const std::array<VLineSegment, 15> HornVLines;
extern const std::array<HLineRun, 14> HornHLines;

// Where slots 2..7 of HornDimension are written (slot 1, the angle, has its own place).
struct HornCell {
  int col, row;
};
extern const std::array<HornCell, 8> HornDimensionCell;

// The dashed centre lines, then both line tables.
void DrawHornOutline();
// The two taper walls, pixel by pixel, joining the wide and the narrow section.
void DrawHornTaper();

}  // namespace tarvone
