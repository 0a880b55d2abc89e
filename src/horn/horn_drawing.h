// The side view of the W2IMU horn as constant line tables: vertical segments for VLine
// and horizontal runs of whole bytes for HLine.
#pragma once

#include <array>

namespace tarvone {

struct HornSegment {
  int x, y, length;  // lights (x, y + 1) .. (x, y + length)
};
struct HornRun {
  int x, y, bytes;  // fills byte columns x / 8 + 1 .. x / 8 + bytes of scan line y
};

extern const std::array<HornSegment, 15> HornVLines;
extern const std::array<HornRun, 14> HornHLines;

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
