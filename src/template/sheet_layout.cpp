#include "template/sheet_layout.h"

#include <algorithm>
#include <memory>

#include "template/sheet_furniture.h"

namespace tarvone::templates {

namespace {

std::vector<Box> Moved(const std::vector<Box>& boxes, long double dx, long double dy,
                       const Box& within) {
  std::vector<Box> moved;
  for (const Box& b : boxes) {
    const Box m{b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
    if (m.Overlaps(within)) moved.push_back(m);
  }
  return moved;
}

// What is on a sheet so far: the drawing's ink and the blocks already placed.
struct Occupied {
  std::vector<Box> ink;
  std::vector<Box> blocks;
};

void Put(const Block& block, Point at, Occupied& occupied, Drawing& onto) {
  onto.Append(block.drawing, at.x, at.y);
  occupied.blocks.push_back({at.x, at.y, at.x + block.width, at.y + block.height});
}

// Puts the first of the blocks (largest first) that finds empty room in `area`; when none
// does, the last goes where it meets the least ink and no other block.
void Place(const std::vector<Block>& choices, const Box& area, Occupied& occupied, Drawing& onto) {
  std::vector<Box> all = occupied.ink;
  all.insert(all.end(), occupied.blocks.begin(), occupied.blocks.end());
  for (const Block& block : choices) {
    if (const auto at = FindRoom(all, area, block.width, block.height)) {
      Put(block, *at, occupied, onto);
      return;
    }
  }
  const Block& last = choices.back();
  Put(last, LeastCrowded(occupied.ink, occupied.blocks, area, last.width, last.height), occupied,
      onto);
}

}  // namespace

std::string PageLabel(int row, int column, const TileGrid& grid) {
  return "page " + std::to_string(row * grid.columns + column + 1) + " of " +
         std::to_string(grid.Pages()) + ", row " + std::to_string(row + 1) + ", column " +
         std::to_string(column + 1);
}

std::vector<Sheet> PrintedPages(const Template& plan, Paper paper) {
  const auto drawing = std::make_shared<const Drawing>(plan.drawing);
  const TileGrid grid = TileDrawing(BoundsOf(*drawing), paper);
  const std::vector<Box> ink = InkBoxes(*drawing);
  const std::vector<Point> crosses = CropCrosses(grid);
  std::vector<Sheet> pages;
  for (int r = 0; r < grid.rows; ++r) {
    for (int c = 0; c < grid.columns; ++c) {
      const Box tile = grid.TileInDrawing(r, c);
      const long double dx = kPageMargin - tile.left, dy = kPageMargin - tile.top;
      const Box printable{kPageMargin, kPageMargin, grid.pageWidth - kPageMargin,
                          grid.pageHeight - kPageMargin};
      Sheet page{grid.pageWidth, grid.pageHeight, {{drawing, dx, dy, printable}}};
      auto own = std::make_shared<Drawing>();
      Occupied occupied{Moved(ink, dx, dy, printable), {}};
      for (const Point& cross : crosses) {
        const Point at{cross.x + dx, cross.y + dy};
        if (!printable.Grown(-4).Overlaps({at.x, at.y, at.x, at.y})) continue;
        AddCropCross(*own, at);
        occupied.ink.push_back(Box{at.x, at.y, at.x, at.y}.Grown(4));
      }
      // Furniture stays out of the overlaps, where a neighbour page lies on top.
      const long double clear = kPageOverlap + 2;
      const Box room{printable.left + (c > 0 ? clear : 0), printable.top + (r > 0 ? clear : 0),
                     printable.right - (c + 1 < grid.columns ? clear : 0),
                     printable.bottom - (r + 1 < grid.rows ? clear : 0)};
      Place({CalibrationBlock(PageLabel(r, c, grid))}, room, occupied, *own);
      if (r == 0 && c == 0) {
        std::vector<std::string> title = plan.title;
        if (grid.Pages() > 1) {
          title.push_back("pages overlap by 10 mm: lay each over its neighbour");
          title.push_back("so that the crosses meet, then tape");
        }
        Place({TitleBlock(title)}, room, occupied, *own);
        if (grid.Pages() > 1) {
          Place({AssemblyMap(*drawing, grid, 90, 65), AssemblyMap(*drawing, grid, 70, 50),
                 AssemblyMap(*drawing, grid, 50, 36)},
                room, occupied, *own);
        }
      }
      // Under the drawing, so that a block that found no empty room hides no line.
      page.layers.insert(page.layers.begin(), {own, 0, 0, std::nullopt});
      pages.push_back(std::move(page));
    }
  }
  return pages;
}

Sheet CutterSheet(const Template& plan) {
  const auto drawing = std::make_shared<const Drawing>(plan.drawing);
  const Box bounds = BoundsOf(*drawing);
  const long double border = 10;
  const long double dx = border - bounds.left, dy = border - bounds.top;
  Sheet sheet{bounds.Width() + 2 * border, bounds.Height() + 2 * border, {{drawing, dx, dy, {}}}};
  const Box room{border, border, sheet.width - border, sheet.height - border};
  std::vector<Box> ink = Moved(InkBoxes(*drawing), dx, dy, room.Grown(border));
  auto own = std::make_shared<Drawing>();
  // What finds no empty room goes in a row below the drawing.
  long double rowLeft = border, rowTop = sheet.height;
  for (const Block& block : {TitleBlock(plan.title), CalibrationBlock("Drawn at 1:1")}) {
    if (const auto at = FindRoom(ink, room, block.width, block.height)) {
      own->Append(block.drawing, at->x, at->y);
      ink.push_back({at->x, at->y, at->x + block.width, at->y + block.height});
      continue;
    }
    own->Append(block.drawing, rowLeft, rowTop);
    rowLeft += block.width + border;
    sheet.width = std::max(sheet.width, rowLeft);
    sheet.height = std::max(sheet.height, rowTop + block.height + border);
  }
  sheet.layers.insert(sheet.layers.begin(), {own, 0, 0, std::nullopt});
  return sheet;
}

}  // namespace tarvone::templates
