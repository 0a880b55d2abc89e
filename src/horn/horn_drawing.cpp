#include "horn/horn_drawing.h"

#include "screen/lines.h"

namespace tarvone {

const std::array<VLineSegment, 15> HornVLines = {{
    {16, 62, 250},    // open end of the wide section
    {264, 62, 250},   // wide section meets the taper
    {368, 118, 138},  // taper meets the narrow section
    {559, 118, 138},  // end cap
    {16, 325, 35},    // extension lines of length B
    {264, 325, 35},
    {368, 264, 30},  // extension lines of length A
    {560, 264, 30},
    {480, 118, 45},  // probe
    {464, 113, 5},   // connector flange sides
    {495, 113, 5},
    {472, 95, 17},  // connector body sides
    {488, 95, 17},
    {480, 65, 20},  // extension lines of the probe position
    {560, 65, 45},
}};

const std::array<HLineRun, 14> HornHLines = {{
    {8, 343, 31},    // dimension line of length B
    {360, 278, 24},  // dimension line of length A
    {456, 113, 4},   // connector flange
    {464, 95, 2},    // connector top
    {8, 62, 31},     // walls of the wide section
    {8, 313, 31},
    {360, 119, 24},  // walls of the narrow section
    {360, 256, 24},
    {560, 119, 6},  // extension lines of the probe length
    {560, 165, 6},
    {268, 62, 8},   // reference line of the angle
    {472, 71, 10},  // dimension line of the probe position
    {540, 118, 2},  // rim of the end cap
    {540, 257, 2},
}};

const std::array<HornCell, 8> HornDimensionCell = {{
    {0, 0},
    {44, 4},   // angle
    {13, 12},  // diameter B
    {17, 21},  // length B
    {51, 12},  // diameter A
    {58, 17},  // length A
    {71, 9},   // probe length
    {62, 4},   // probe position
}};

void DrawHornOutline() {
  // Centre lines where diameters B and A are marked.
  DashedVLine(129, 65, 242);
  DashedVLine(435, 121, 132);
  DrawLineTables(HornVLines, HornHLines);
}

void DrawHornTaper() {
  // The wall drops 0.55 pixel per column; 55 i / 100 in whole numbers keeps the halves
  // exact, so they round to even (5.5 -> 6, 16.5 -> 16) as the picture needs.
  for (int i = 0; i <= 103; ++i) {
    int o = 55 * i / 100;
    const int rest = 55 * i % 100;
    if (rest > 50 || (rest == 50 && o % 2 == 1)) ++o;
    PlotPixel(264 + i, 62 + o);
    PlotPixel(264 + i, 313 - o);
  }
}

}  // namespace tarvone
