// Laying a template out on paper: its parts packed whole onto printed pages where they fit,
// tiled over pages where they do not, or all of them on one sheet at 1:1 for a plotter or a
// cutter.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "template/drawing.h"
#include "template/sheet.h"
#include "template/tiling.h"

namespace tarvone::templates {

// One piece a builder cuts out (a rib, the hub disc, a cylinder), with its own labels, in
// its own coordinates. `at` is where its bounds' top left goes on the one-sheet drawing.
struct Part {
  std::string name;
  Drawing drawing;
  Point at;
};

struct Template {
  std::vector<Part> parts;
  std::vector<std::string> title;  // the title block's lines, the heading first
  bool inches = false;             // rulers in inches as well as millimetres
  // Drawn under the title lines in the title block, at its own size (a part that is marked
  // out with a ruler rather than cut from the print, as a dimensioned sketch); none: empty.
  Drawing sketch;
};

// Every part on the one-sheet drawing, each at its place.
Drawing Assembled(const Template& plan);

// Where each part goes on the printed pages, every page in one frame (portrait or
// landscape, whichever takes fewer pages). A part larger than a page's area is tiled over a
// grid of pages; smaller ones share its grid where they fit in room the larger leaves; a
// tile that no cut line crosses is not printed. Parts that fit a page go whole where a
// printed page has room for them, else on pages of their own; any part is turned by a
// quarter where that saves paper. The calibration square, the title block and the map go
// once, on the first page, in room the parts leave.
struct PlacedPart {
  int part = 0;
  Point at;  // page (or grid) point of the laid-out drawing's bounds' top left
};
struct PageContent {
  std::vector<PlacedPart> whole;
  int grid = -1;  // a tile of grids[grid]
  int row = 0;
  int column = 0;
};
struct TiledPart {
  std::vector<PlacedPart> parts;  // at grid points: the drawing points of the first part
  TileGrid grid;
  std::vector<bool> printed;  // by row * columns + column: the tile holds a cut line
  bool Printed(int row, int column) const {
    return printed[static_cast<std::size_t>(row * grid.columns + column)];
  }
};
struct PageLayout {
  PageFrame frame;
  // Each part as laid out: turned or not, and a label that would cross a tile's edge moved
  // whole to one side.
  std::vector<std::shared_ptr<const Drawing>> drawings;
  std::vector<bool> turned;
  Box calibration;  // on the first page
  Box title;        // on the first page
  Box map;          // on page mapPage; none (empty) for one page
  int mapPage = 0;
  std::vector<PageContent> pages;
  std::vector<TiledPart> grids;
};
PageLayout LayOut(const Template& plan, Paper paper);

// The pages: each with its place (page number and what it shows), the crop crosses in the
// overlaps of printed tiles, on the first the calibration square, the title block and the
// map; and of each part only what lies on the page, no label cut by the page's edge.
std::vector<Sheet> PrintedPages(const Template& plan, Paper paper);
// The same from the plan's layout, where it is laid out already (LayOut(plan, paper)).
std::vector<Sheet> PrintedPages(const Template& plan, const PageLayout& layout);

// The whole drawing on one sheet with a 10 mm border, the title block and one calibration
// square in a band below it.
Sheet CutterSheet(const Template& plan);

}  // namespace tarvone::templates
