#include "template/sheet_layout.h"

#include <algorithm>
#include <memory>
#include <numeric>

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

// What is on a sheet so far: the drawing's ink (all of it, and without its construction
// lines) and the blocks already placed.
struct Occupied {
  std::vector<Box> ink;
  std::vector<Box> essential;
  std::vector<Box> blocks;
};

// Where the blocks go: under the drawing, or over it on white where they cover
// construction lines.
struct Furniture {
  Drawing under;
  Drawing over;
};

void Put(const Block& block, Point at, Occupied& occupied, Drawing& onto) {
  onto.Append(block.drawing, at.x, at.y);
  occupied.blocks.push_back({at.x, at.y, at.x + block.width, at.y + block.height});
}

std::vector<Box> Joined(const std::vector<Box>& a, const std::vector<Box>& b) {
  std::vector<Box> all = a;
  all.insert(all.end(), b.begin(), b.end());
  return all;
}

// Where a block that finds no empty room may cover the drawing's construction lines: on
// white over the drawing (text that must stay readable), or under it (the calibration
// square, whose lines a dashed axis across it does not spoil).
enum class Crossing { Over, Under };

// Puts the first of the blocks (largest first) that finds empty room in `area`, else the
// first that finds room clear of all but construction lines. When none does, the last
// goes under the drawing where it meets the least ink and no other block.
bool Place(const std::vector<Block>& choices, const Box& area, Occupied& occupied,
           Furniture& furniture, Crossing crossing) {
  const std::vector<Box> all = Joined(occupied.ink, occupied.blocks);
  for (const Block& block : choices) {
    if (const auto at = FindRoom(all, area, block.width, block.height)) {
      Put(block, *at, occupied, furniture.under);
      return true;
    }
  }
  const std::vector<Box> essential = Joined(occupied.essential, occupied.blocks);
  for (const Block& block : choices) {
    const auto at = FindRoom(essential, area, block.width, block.height);
    if (!at) continue;
    if (crossing == Crossing::Under) {
      Put(block, *at, occupied, furniture.under);
      return true;
    }
    furniture.over.Add(
        Rect{{at->x - 1, at->y - 1, at->x + block.width + 1, at->y + block.height + 1},
             {},
             true,
             Ink::White,
             false,
             {}});
    Put(block, *at, occupied, furniture.over);
    return true;
  }
  const Block& last = choices.back();
  Put(last, LeastCrowded(occupied.ink, occupied.blocks, area, last.width, last.height), occupied,
      furniture.under);
  return false;
}

// One block to place: its choices (largest first) and how it may cross construction
// lines.
struct Placing {
  std::vector<Block> choices;
  Crossing crossing;
};

// The blocks in the first order in which every one finds room; when there is none, in
// the order given (the last one the most willing to lie under the drawing).
void PlaceAll(std::vector<Placing> blocks, const Box& area, Occupied& occupied,
              Furniture& furniture) {
  std::vector<int> order(blocks.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  do {
    Occupied tryOccupied = occupied;
    Furniture tryFurniture = furniture;
    bool roomForAll = true;
    for (int i : order) {
      roomForAll = Place(blocks[i].choices, area, tryOccupied, tryFurniture, blocks[i].crossing) &&
                   roomForAll;
      if (!roomForAll) break;
    }
    if (roomForAll) {
      occupied = std::move(tryOccupied);
      furniture = std::move(tryFurniture);
      return;
    }
  } while (std::next_permutation(order.begin(), order.end()));
  for (const Placing& block : blocks) {
    Place(block.choices, area, occupied, furniture, block.crossing);
  }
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
  const std::vector<Box> essential = InkBoxes(*drawing, false);
  const std::vector<Point> crosses = CropCrosses(grid);
  std::vector<Sheet> pages;
  for (int r = 0; r < grid.rows; ++r) {
    for (int c = 0; c < grid.columns; ++c) {
      const Box tile = grid.TileInDrawing(r, c);
      const long double dx = kPageMargin - tile.left, dy = kPageMargin - tile.top;
      const Box printable{kPageMargin, kPageMargin, grid.pageWidth - kPageMargin,
                          grid.pageHeight - kPageMargin};
      Furniture furniture;
      Occupied occupied{Moved(ink, dx, dy, printable), Moved(essential, dx, dy, printable), {}};
      for (const Point& cross : crosses) {
        const Point at{cross.x + dx, cross.y + dy};
        if (!printable.Grown(-4).Overlaps({at.x, at.y, at.x, at.y})) continue;
        AddCropCross(furniture.under, at);
        occupied.ink.push_back(Box{at.x, at.y, at.x, at.y}.Grown(4));
        occupied.essential.push_back(Box{at.x, at.y, at.x, at.y}.Grown(4));
      }
      // Furniture stays out of the overlaps, where a neighbour page lies on top.
      const long double clear = kPageOverlap + 2;
      const Box room{printable.left + (c > 0 ? clear : 0), printable.top + (r > 0 ? clear : 0),
                     printable.right - (c + 1 < grid.columns ? clear : 0),
                     printable.bottom - (r + 1 < grid.rows ? clear : 0)};
      // The title block and the map need room of their own; the calibration block, where
      // it finds none, may lie under lines of the drawing, so it goes last.
      std::vector<Placing> blocks;
      if (r == 0 && c == 0) {
        std::vector<std::string> title = plan.title;
        if (grid.Pages() > 1) {
          title.push_back("pages overlap by 10 mm: lay them");
          title.push_back("crosses on crosses, then tape");
        }
        blocks.push_back({{TitleBlock(title)}, Crossing::Over});
        if (grid.Pages() > 1) {
          blocks.push_back(
              {{AssemblyMap(*drawing, grid, 90, 65), AssemblyMap(*drawing, grid, 70, 50),
                AssemblyMap(*drawing, grid, 50, 36)},
               Crossing::Over});
        }
      }
      blocks.push_back({{CalibrationBlock(PageLabel(r, c, grid))}, Crossing::Under});
      PlaceAll(std::move(blocks), room, occupied, furniture);
      // Under the drawing, so that a block crossing its lines hides none of them.
      Sheet page{grid.pageWidth, grid.pageHeight, {}};
      page.layers.push_back({std::make_shared<Drawing>(std::move(furniture.under)), 0, 0, {}});
      page.layers.push_back({drawing, dx, dy, printable});
      page.layers.push_back({std::make_shared<Drawing>(std::move(furniture.over)), 0, 0, {}});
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
  Sheet sheet{bounds.Width() + 2 * border, bounds.Height() + 2 * border, {}};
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
  sheet.layers.push_back({own, 0, 0, std::nullopt});
  sheet.layers.push_back({drawing, dx, dy, std::nullopt});
  return sheet;
}

}  // namespace tarvone::templates
