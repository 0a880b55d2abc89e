/*
 * Draws what stands around the parts on the sheets: the calibration square with its rulers, text
 * blocks, the small map of how the pages join, and crop crosses. The blocks are drawn from an
 * origin of their own, y down the page, and report the width and height to place them by. The map
 * goes through several steps: MapGroups turns the page layout into full-size groups of outlines
 * and numbered cells, AssemblyMap picks one scale for them all, thins and moves each outline, and
 * CellNumber looks for a spot clear of the lines for each printed page's number.
 */
#include "template/sheet_furniture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace tarvone::templates {

namespace {

// Line spacing of text blocks, as a multiple of the font size.
constexpr Extended kLineSpacing = 1.45L;

// Takes the width from the text's computed bounds, so blocks can be sized before any back end
// draws them.
Extended EstimatedWidth(const std::string& text, Extended size, bool bold = false) {
  return BoundsOf(Text{{0, 0}, text, size, Align::Start, 0, bold}).Width();
}

}  // namespace

Block CalibrationBlock(bool inches) {
  Block block;
  Drawing& d = block.drawing;
  const Stroke ruler{0.25L};
  // The square from (10, top); the millimetre rulers 2 mm off its left and bottom sides,
  // the inch rulers (with inches) 2 mm off its top and right sides.
  const Extended left = 10, top = inches ? 11.5L : 1.5L, side = kCalibrationSide;
  // With inches, top 11.5 puts the inch ruler at 9.5 and the baseline of its marks at 3.5, which
  // keeps the 2.5 mm figures inside the block.
  const Extended right = left + side, bottom = top + side;
  d.Add(Rect{{left, top, right, bottom},
             Stroke{0.3L},
             true,
             Ink::CalibrationTint,
             true,
             "calibration-square"});
  const Extended middle = left + side / 2;
  // The words here and the ruler marks from 0 to 100 take the side as 100 mm; kCalibrationSide
  // cannot be changed without them.
  d.Label({middle, top + 40}, "100 mm x 100 mm", 5.0L, Align::Middle, 0, true);
  const char* words[] = {"Every page is printed at this scale.",
                         "Before cutting, measure this square", "and the rulers. If they are not",
                         "100 mm, print again at actual size", "(100 %, no fit to page)."};
  for (int i = 0; i < 5; ++i) d.Label({middle, top + 50 + 5.5L * i}, words[i], 3.2L, Align::Middle);
  const Extended rulerY = bottom + 2;
  const Extended rulerX = left - 2;
  d.Line({left, rulerY}, {right, rulerY}, ruler);
  d.Line({rulerX, top}, {rulerX, bottom}, ruler);
  for (int k = 0; k <= 10; ++k) {
    // The ticks at 0, 50 and 100 mm are the long ones.
    const Extended tick = k % 5 == 0 ? 4.5L : 2.5L;
    const std::string mark = std::to_string(k * 10);
    d.Line({left + 10 * k, rulerY}, {left + 10 * k, rulerY + tick}, ruler);
    d.Label({left + 10 * k, rulerY + 8}, mark, 2.5L, Align::Middle);
    d.Line({rulerX, top + 10 * k}, {rulerX - tick, top + 10 * k}, ruler);
    d.Label({rulerX - 5.5L, top + 10 * k}, mark, 2.5L, Align::Middle, -90);
  }
  block.width = right + 3;  // the last mark, "100", is centred on its tick
  block.height = rulerY + 8.7L;
  if (inches) {
    const Extended inch = 25.4L;
    const Extended rulerTop = top - 2, rulerRight = right + 2;
    d.Line({left, rulerTop}, {left + 3 * inch, rulerTop}, ruler);
    d.Line({rulerRight, top}, {rulerRight, top + 3 * inch}, ruler);
    for (int k = 0; k <= 24; ++k) {
      // Eighths: the whole inch longest, then the half, the quarters, the eighths.
      const Extended tick = k % 8 == 0 ? 4.5L : k % 4 == 0 ? 3.5L : k % 2 == 0 ? 2.5L : 1.5L;
      // For k = 12 this is 25.4 * 12 / 8 = 38.1 mm, one and a half inches, with the 3.5 mm tick of
      // a half.
      const Extended at = inch * k / 8;
      d.Line({left + at, rulerTop}, {left + at, rulerTop - tick}, ruler);
      d.Line({rulerRight, top + at}, {rulerRight + tick, top + at}, ruler);
      if (k % 8 != 0) continue;
      const std::string mark = k == 24 ? "3 in" : std::to_string(k / 8);
      d.Label({left + at, rulerTop - 6}, mark, 2.5L, Align::Middle);
      d.Label({rulerRight + 7.5L, top + at}, mark, 2.5L, Align::Middle, -90);
    }
    // Replaces the width set above, as the right-hand ruler's marks reach further out. The height
    // stands: the upper ruler's room is already in `top`.
    block.width = rulerRight + 9;
  }
  return block;
}

Block TextLines(const std::vector<std::string>& lines, Extended width) {
  Block block;
  Extended y = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A line too wide is set smaller in steps of 0.1 mm, down to about 2.5 mm and no further. A
    // very long line can therefore still pass `width`; the block's own width reports what it
    // really takes.
    Extended size = i == 0 ? 4.0L : 3.2L;
    while (size > 2.5L && EstimatedWidth(lines[i], size, i == 0) > width) size -= 0.1L;
    // y is the baseline. The first line drops by just its own size, so its top meets the block's
    // edge; a later line of 3.2 mm drops by 3.2 * 1.45 = 4.64.
    y += size * (i == 0 ? 1.0L : kLineSpacing);
    block.drawing.Label({0, y}, lines[i], size, Align::Start, 0, i == 0);
    block.width = std::max(block.width, EstimatedWidth(lines[i], size, i == 0));
  }
  block.height = y + 1;
  return block;
}

Block TitleBlock(const std::vector<std::string>& lines, const Drawing& sketch) {
  Block block;
  const Extended pad = 3, heading = 4.0L, body = 3.5L;
  // Nothing is shrunk here, unlike in TextLines: the box grows to its widest line or sketch. Two
  // lines and no sketch put the baselines at 3 + 4 = 7 and 7 + 1.5 + 3.5 * 1.45 = 13.575, for a
  // height of 17.575.
  Extended width = 0, y = pad;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Extended size = i == 0 ? heading : body;
    y += size * (i == 0 ? 1.0L : kLineSpacing);
    block.drawing.Label({pad, y}, lines[i], size, Align::Start, 0, i == 0);
    width = std::max(width, EstimatedWidth(lines[i], size, i == 0));
    if (i == 0) y += 1.5L;
  }
  if (!sketch.shapes.empty()) {
    const Box b = BoundsOf(sketch);
    y += 4;
    // Subtracting the sketch's own bounds brings its upper left corner to (pad, y), wherever it
    // was drawn.
    block.drawing.Append(sketch, pad - b.left, y - b.top);
    width = std::max(width, b.Width());
    y += b.Height();
  }
  block.width = width + 2 * pad;
  block.height = y + pad + 1;
  // The frame can only come last, when the size is known; it has no fill, which would cover the
  // text beneath.
  block.drawing.Add(Rect{{0, 0, block.width, block.height}, Stroke{0.35L}, false, {}, true, {}});
  return block;
}

namespace {

// A part's lines (not its text), thin and without ids, for a reduced copy.
Drawing Outline(const Drawing& part) {
  Drawing outline;
  for (const Shape& shape : part.shapes) {
    if (const auto* path = std::get_if<Path>(&shape)) {
      Path thin = *path;
      thin.stroke.width = 0.2L;
      thin.id.clear();
      outline.Add(std::move(thin));
    } else if (const auto* rect = std::get_if<Rect>(&shape); rect != nullptr && rect->outlined) {
      Rect thin = *rect;
      // A fill would hide what the map has drawn before it. Rectangles that have a fill but no
      // outline are not copied at all.
      thin.filled = false;
      thin.stroke.width = 0.2L;
      thin.id.clear();
      outline.Add(std::move(thin));
    }
  }
  return outline;
}

// A path's straight pieces thinned to points at least half a millimetre apart once scaled
// by `scale` (the map's reduced copy of a curve of 1 mm steps has no use for the steps).
Drawing Simplified(const Drawing& outline, Extended scale) {
  // Measured before scaling: at a scale of 0.1 the points kept are at least 5 mm apart in the
  // drawing. The scale must be above zero.
  const Extended apart = 0.5L / scale;
  Drawing thin;
  // Each shape is taken by value, so the pieces can be replaced and moved without touching the
  // caller's outline.
  for (Shape shape : outline.shapes) {
    if (auto* path = std::get_if<Path>(&shape); path != nullptr && path->pieces.size() > 2) {
      std::vector<PathPiece> kept;
      Point last = path->start;
      for (std::size_t i = 0; i < path->pieces.size(); ++i) {
        const auto* line = std::get_if<LineTo>(&path->pieces[i]);
        const bool end = i + 1 == path->pieces.size();
        if (line == nullptr) {
          kept.push_back(path->pieces[i]);
          // The next distance is measured from where the arc ends.
          last = OnCircle(std::get<ArcTo>(path->pieces[i]).centre,
                          std::get<ArcTo>(path->pieces[i]).radius,
                          std::get<ArcTo>(path->pieces[i]).toDeg);
          continue;
        }
        // Distances run from the last point kept, not the last one seen, so short steps add up:
        // along a straight run of 1 mm steps with `apart` 5, every fifth stays. The final piece is
        // kept whatever its length, so the path still ends where it did.
        if (end || Distance(last, line->to) >= apart) {
          kept.push_back(*line);
          last = line->to;
        }
      }
      path->pieces = std::move(kept);
    }
    thin.Add(std::move(shape));
  }
  return thin;
}

// One group of the map at 1:1: a grid with its parts and tiles, or a page of whole parts;
// the cells (in drawing millimetres from the group's top left) with their page numbers, 0
// for a tile that is not printed.
struct MapGroup {
  Drawing outline;
  Extended width = 0, height = 0;
  std::vector<std::pair<Box, int>> cells;
};

// With `outlines` false, the groups' sizes and cells alone (the parts' outlines left out).
std::vector<MapGroup> MapGroups(const PageLayout& layout, bool outlines) {
  std::vector<MapGroup> groups;
  // For each grid, the page number (from 1) by row and column; a tile without an entry has no
  // page.
  std::vector<std::map<std::pair<int, int>, int>> pageOf(layout.grids.size());
  const Box& area = layout.frame.area;
  for (std::size_t p = 0; p < layout.pages.size(); ++p) {
    const PageContent& page = layout.pages[p];
    if (page.grid >= 0) {
      pageOf[page.grid][{page.row, page.column}] = static_cast<int>(p) + 1;
      continue;
    }
    // An empty page gets no group but still counts in the numbering, which follows the place in
    // layout.pages.
    if (page.whole.empty()) continue;
    MapGroup group;
    group.width = area.Width();
    group.height = area.Height();
    for (const PlacedPart& placed : outlines ? page.whole : std::vector<PlacedPart>{}) {
      // The bounds are those of the whole part, text included, because the placement refers to
      // them; the bounds of the bare outline could shift it.
      const Drawing& part = *layout.drawings[placed.part];
      const Box b = BoundsOf(part);
      group.outline.Append(Outline(part), placed.at.x - area.left - b.left,
                           placed.at.y - area.top - b.top);
    }
    group.cells.push_back({{0, 0, group.width, group.height}, static_cast<int>(p) + 1});
    groups.push_back(std::move(group));
  }
  for (std::size_t g = 0; g < layout.grids.size(); ++g) {
    const TiledPart& tiled = layout.grids[g];
    const TileGrid& grid = tiled.grid;
    MapGroup group;
    // The group reaches from the first tile's upper left to the last tile's lower right, whether
    // or not the tiles between are printed.
    const Box first = grid.TileInDrawing(0, 0);
    const Box last = grid.TileInDrawing(grid.rows - 1, grid.columns - 1);
    group.width = last.right - first.left;
    group.height = last.bottom - first.top;
    for (const PlacedPart& placed : outlines ? tiled.parts : std::vector<PlacedPart>{}) {
      const Drawing& part = *layout.drawings[placed.part];
      const Box b = BoundsOf(part);
      group.outline.Append(Outline(part), placed.at.x - b.left - first.left,
                           placed.at.y - b.top - first.top);
    }
    // Cells split the overlaps down the middle, so each page has one cell.
    const auto cellEdge = [&](int index, int count, Extended step) -> Extended {
      // The outer edges are the grid's own; inner ones lie half an overlap past the step. With
      // tiles of 190 mm, an overlap of 10 and three columns the step is 180 and the edges are 0,
      // 185, 365 and 550.
      if (index == 0) return 0.0L;
      if (index == count) return (count - 1) * step + (step + kPageOverlap);
      return index * step + kPageOverlap / 2;
    };
    const Extended stepX = grid.tileWidth - kPageOverlap;
    const Extended stepY = grid.tileHeight - kPageOverlap;
    for (int r = 0; r < grid.rows; ++r) {
      for (int c = 0; c < grid.columns; ++c) {
        const auto found = pageOf[g].find({r, c});
        group.cells.push_back(
            {{cellEdge(c, grid.columns, stepX), cellEdge(r, grid.rows, stepY),
              cellEdge(c + 1, grid.columns, stepX), cellEdge(r + 1, grid.rows, stepY)},
             found == pageOf[g].end() ? 0 : found->second});
      }
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

// Where a cell's number goes: the middle of the cell, else the first of eight places
// around it where no line of the outline crosses it; the number's size shrunk to fit.
Text CellNumber(const Box& c, const std::string& number,
                const std::vector<std::pair<Point, Point>>& lines) {
  // Sized by height first, then held to 0.8 of the width at 0.72 of the size per digit. For "12"
  // in a cell 5 wide and 14 high, 6.3 is clamped to 5 and then cut to 4 / 1.44, about 2.8.
  Extended size = std::clamp<Extended>(c.Height() * 0.45L, 2.0L, 5.0L);
  size = std::min(size, 0.8L * c.Width() / (0.72L * static_cast<Extended>(number.size())));
  const Extended mx = (c.left + c.right) / 2, my = (c.top + c.bottom) / 2;
  // All nine places are tried at one size before a smaller one, so a larger number off centre wins
  // over a small one in the middle.
  for (Extended shrink : {1.0L, 0.7L, 0.5L}) {
    const Extended s = std::max<Extended>(size * shrink, 1.5L);
    const Extended w = 0.72L * s * static_cast<Extended>(number.size());  // bold
    // Clear of the cell's sides, so that no two numbers of neighbouring cells meet.
    const Extended fx = std::max<Extended>(0, (c.Width() - w) / 2 - 1.0L);
    // In a tight cell both shifts fall to zero and all the places become the middle.
    const Extended fy = std::max<Extended>(0, (c.Height() - s) / 2 - 1.0L);
    for (const auto& [ox, oy] : {std::pair{0.0L, 0.0L},
                                 {0.0L, -1.0L},
                                 {0.0L, 1.0L},
                                 {-1.0L, 0.0L},
                                 {1.0L, 0.0L},
                                 {-1.0L, -1.0L},
                                 {1.0L, -1.0L},
                                 {-1.0L, 1.0L},
                                 {1.0L, 1.0L}}) {
      // The baseline sits 0.35 of the size below the wanted centre, which puts the digits' middle
      // about there.
      const Text text{{mx + ox * fx, my + oy * fy + s * 0.35L}, number, s, Align::Middle, 0, true};
      const Quad q = TextQuad(text);
      if (std::none_of(lines.begin(), lines.end(),
                       [&](const auto& l) { return SegmentMeetsQuad(l.first, l.second, q); })) {
        return text;
      }
    }
  }
  // No place is free: the number goes in the middle over the lines, so that a printed page is
  // never left without one.
  return {{mx, my + size * 0.35L}, number, size, Align::Middle, 0, true};
}

}  // namespace

// With `numbers` false the outlines and cells are left out, but the width and height come out the
// same, so a caller can learn the map's size cheaply before drawing it.
Block AssemblyMap(const PageLayout& layout, Extended width, Extended height, bool numbers) {
  Block block;
  const char* heading = "How the pages go together";
  const Extended headingSize =
      std::min<Extended>(3.5L, 3.5L * width / EstimatedWidth(heading, 3.5L, true));
  block.drawing.Label({0, headingSize}, heading, headingSize, Align::Start, 0, true);
  const Extended top = headingSize + 3, gap = 3;
  const std::vector<MapGroup> groups = MapGroups(layout, numbers);
  // In a row or in a column, whichever draws them larger.
  Extended sumWidth = 0, sumHeight = 0, mostWidth = 0, mostHeight = 0;
  for (const MapGroup& g : groups) {
    sumWidth += g.width;
    sumHeight += g.height;
    mostWidth = std::max(mostWidth, g.width);
    mostHeight = std::max(mostHeight, g.height);
  }
  // The gaps stay 3 mm at any scale, so they come off the room before it is divided.
  const Extended gaps = gap * static_cast<Extended>(groups.size() - 1);
  const Extended room = height - top;
  // Two groups 400 wide and 200 high, in a width of 83 and a room of 63: a row allows min(80 /
  // 800, 63 / 200) = 0.1, a column min(83 / 400, 60 / 400) = 0.15, so they are stacked.
  const Extended rowScale = std::min((width - gaps) / sumWidth, room / mostHeight);
  const Extended columnScale = std::min(width / mostWidth, (room - gaps) / sumHeight);
  const bool inRow = rowScale >= columnScale;
  const Extended scale = std::max(rowScale, columnScale);
  Extended x = 0, y = top;
  const Stroke cellStroke{0.25L, Ink::Grey};
  const Stroke absentStroke{0.2L, Ink::Grey, true};
  for (const MapGroup& g : groups) {
    // Counts the group into the block's size and steps to the next one's place. Both ways through
    // the loop body must call it once, or later groups would land on this one.
    const auto next = [&] {
      block.width = std::max(block.width, x + g.width * scale);
      block.height = std::max(block.height, y + g.height * scale);
      if (inRow) {
        x += g.width * scale + gap;
      } else {
        y += g.height * scale + gap;
      }
    };
    if (!numbers) {  // its size alone
      next();
      continue;
    }
    // Thinning comes before the scaling, so it is told the scale; the copy below then brings the
    // outline into the block's coordinates, where cells and lines can be compared directly.
    Drawing outline = Simplified(g.outline, scale);
    outline = [&] {
      Drawing moved;
      moved.Append(outline, x, y, scale);
      return moved;
    }();
    // The outline's lines by the cells they meet (cells from the group's top left, the
    // first cell's size apart), so that each cell looks at its own.
    const Box first = g.cells.front().first;
    // The floor of 1 mm keeps tiny cells from making a huge number of buckets.
    const Extended bucketW = std::max<Extended>(first.Width() * scale, 1);
    const Extended bucketH = std::max<Extended>(first.Height() * scale, 1);
    const int bucketsX = static_cast<int>(Ceil(g.width * scale / bucketW)) + 1;
    const int bucketsY = static_cast<int>(Ceil(g.height * scale / bucketH)) + 1;
    std::vector<std::vector<std::pair<Point, Point>>> buckets(static_cast<std::size_t>(bucketsX) *
                                                              bucketsY);
    const auto bucketOf = [&](Extended px, Extended py) {
      // Clamped, since a line's box widened by 3 mm can reach outside the group; such lines go to
      // the border buckets.
      const int bx = std::clamp(static_cast<int>(Floor((px - x) / bucketW)), 0, bucketsX - 1);
      const int by = std::clamp(static_cast<int>(Floor((py - y) / bucketH)), 0, bucketsY - 1);
      return std::pair{bx, by};
    };
    for (const Shape& shape : outline.shapes) {
      for (const auto& [p, q] : SegmentsOf(shape)) {
        // A line is filed under every bucket its widened bounding box touches, even those it does
        // not cross: some needless tests, but none missed.
        const auto [x0, y0] = bucketOf(std::min(p.x, q.x) - 3, std::min(p.y, q.y) - 3);
        const auto [x1, y1] = bucketOf(std::max(p.x, q.x) + 3, std::max(p.y, q.y) + 3);
        for (int by = y0; by <= y1; ++by) {
          for (int bx = x0; bx <= x1; ++bx) {
            buckets[static_cast<std::size_t>(by) * bucketsX + bx].emplace_back(p, q);
          }
        }
      }
    }
    block.drawing.Append(outline, 0, 0);
    for (const auto& [cell, page] : g.cells) {
      const Box c{x + cell.left * scale, y + cell.top * scale, x + cell.right * scale,
                  y + cell.bottom * scale};
      std::vector<std::pair<Point, Point>> lines;
      {
        // Inner cells are not quite the size of the first, so a cell can span several buckets. A
        // line may then be listed more than once, which does not change whether it crosses the
        // number.
        const auto [x0, y0] = bucketOf(c.left, c.top);
        const auto [x1, y1] = bucketOf(c.right, c.bottom);
        for (int by = y0; by <= y1; ++by) {
          for (int bx = x0; bx <= x1; ++bx) {
            const auto& in = buckets[static_cast<std::size_t>(by) * bucketsX + bx];
            lines.insert(lines.end(), in.begin(), in.end());
          }
        }
      }
      if (page == 0) {
        // A tile that is not printed: its place only, dashed and without a number.
        block.drawing.Add(Rect{c.Grown(-0.6L), absentStroke, false, {}, true, {}});
        continue;
      }
      block.drawing.Add(Rect{c, cellStroke, false, {}, true, {}});
      block.drawing.Add(CellNumber(c, std::to_string(page), lines));
    }
    next();
  }
  // The heading can be wider than the groups beneath it.
  block.width = std::max(block.width, EstimatedWidth(heading, headingSize, true));
  return block;
}

void AddCropCross(Drawing& drawing, Point centre) {
  const Stroke thin{0.2L};
  drawing.Line({centre.x - kCrossArm, centre.y}, {centre.x + kCrossArm, centre.y}, thin);
  drawing.Line({centre.x, centre.y - kCrossArm}, {centre.x, centre.y + kCrossArm}, thin);
  // The path starts at angle 0, where the arc does; the radius 2 stands in both and must change in
  // both.
  drawing.Add(Path{{centre.x + 2, centre.y}, {ArcTo{centre, 2, 0, 360}}, true, thin, {}});
}

}  // namespace tarvone::templates
