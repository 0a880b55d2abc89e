// Laying a template out on paper: its parts packed whole onto printed pages where they fit,
// tiled over pages where they do not, or all of them on one sheet at 1:1 for a plotter or a
// cutter.
#pragma once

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
};

// Every part on the one-sheet drawing, each at its place.
Drawing Assembled(const Template& plan);

// Where each part goes on the printed pages. Parts that fit a page's area are packed whole
// (on the first page around the title block where it is not in the band, then on pages of
// their own); a part larger
// than the area is tiled over pages of its own. Of the four frames (portrait or landscape,
// the band along the bottom or the right) the one with the fewest pages, in that order on a
// tie.
struct PlacedPart {
  int part = 0;
  Point at;  // page point of the part's bounds' top left
};
struct PageContent {
  std::vector<PlacedPart> whole;
  int grid = -1;  // a tile of grids[grid]
  int row = 0;
  int column = 0;
};
struct TiledPart {
  int part = 0;
  TileGrid grid;
};
struct PageLayout {
  PageFrame frame;
  Box title;  // the title block on the first page: in the band where it fits, else the area
  Box map;    // the room for the map on the first page, in the band; none for one page
  std::vector<PageContent> pages;
  std::vector<TiledPart> grids;
};
PageLayout LayOut(const Template& plan, Paper paper);

// The pages: each with its band (the calibration square and rulers, its place, and on the
// first page the map), the crop crosses in the overlaps of tiles, the title block on the
// first; and of each part only what lies on the page.
std::vector<Sheet> PrintedPages(const Template& plan, Paper paper);

// The whole drawing on one sheet with a 10 mm border, the title block and one calibration
// square in a band below it.
Sheet CutterSheet(const Template& plan);

}  // namespace tarvone::templates
