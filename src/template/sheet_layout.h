// Laying a template out on paper: tiled pages for a printer, or one sheet at 1:1 for a
// plotter or a cutter.
#pragma once

#include <string>
#include <vector>

#include "template/drawing.h"
#include "template/sheet.h"
#include "template/tiling.h"

namespace tarvone::templates {

struct Template {
  Drawing drawing;
  std::vector<std::string> title;  // the title block's lines, the heading first
};

// One page per tile, each with the calibration square and rulers, its place in the grid
// and the crop crosses in its overlaps; the first page also carries the title block and,
// when there is more than one page, the assembly map.
std::vector<Sheet> PrintedPages(const Template& plan, Paper paper);

// The whole drawing on one sheet with a 10 mm border, the title block and one
// calibration square, in empty room if there is some, else below the drawing.
Sheet CutterSheet(const Template& plan);

// "page 2 of 6, row 1, column 2"
std::string PageLabel(int row, int column, const TileGrid& grid);

}  // namespace tarvone::templates
