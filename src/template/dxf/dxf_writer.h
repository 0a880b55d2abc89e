// The DXF back end, for a laser cutter, a CNC router or a plotter: every part at 1:1 in
// millimetres ($INSUNITS 4) where the one-sheet drawing puts it, with no tiling and no
// furniture. Each part's lines on layers named for it: its cut lines on the part's own
// ("rib"), the dashed seam allowance on "<part> seam", thin marks (ticks, crosses) on
// "<part> marks", reference lines (axes, rim line) on "<part> reference", its labels on
// "<part> labels". Arcs are exact (bulges); the rib's curve the polyline of 1 mm steps
// that the PDF draws.
#pragma once

#include <string>

#include "template/sheet_layout.h"

namespace tarvone::templates {

// The DXF's bytes (DXF 2000, ASCII), written with dxflib; empty, with `error` set, where it
// cannot be made.
std::string DxfDocument(const Template& plan, std::string& error);

}  // namespace tarvone::templates
