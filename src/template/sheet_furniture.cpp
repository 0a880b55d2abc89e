#include "template/sheet_furniture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tarvone::templates {

namespace {

constexpr long double kClearance = 2.0L;
constexpr long double kSearchStep = 5.0L;

// Line spacing of text blocks, as a multiple of the font size.
constexpr long double kLineSpacing = 1.45L;

long double EstimatedWidth(const std::string& text, long double size) {
  return BoundsOf(Text{{0, 0}, text, size}).Width();
}

template <typename Score>
void ForEachPlace(const Box& area, long double width, long double height, Score score) {
  for (long double top = area.top; top + height <= area.bottom; top += kSearchStep) {
    for (long double left = area.left; left + width <= area.right; left += kSearchStep) {
      if (!score(Box{left, top, left + width, top + height})) return;
    }
  }
}

}  // namespace

Block CalibrationBlock(const std::string& heading) {
  Block block;
  Drawing& d = block.drawing;
  const Stroke ruler{0.25L};
  d.Label({0, 4}, heading, 3.5L, Align::Start, 0, true);
  // Square from (10, 7) to (110, 107); rulers 2 mm off its left and bottom sides.
  const long double left = 10, top = 7, side = kCalibrationSide;
  d.Add(Rect{{left, top, left + side, top + side},
             Stroke{0.3L},
             true,
             Ink::CalibrationTint,
             true,
             "calibration-square"});
  const long double middle = left + side / 2;
  d.Label({middle, top + 40}, "100 mm x 100 mm", 5.0L, Align::Middle, 0, true);
  const char* words[] = {"Before cutting, measure this square", "and both rulers. If they are not",
                         "100 mm, print again at actual size", "(100 %, no fit to page)."};
  for (int i = 0; i < 4; ++i) d.Label({middle, top + 52 + 5.5L * i}, words[i], 3.2L, Align::Middle);
  const long double rulerY = top + side + 2;
  const long double rulerX = left - 2;
  d.Line({left, rulerY}, {left + side, rulerY}, ruler);
  d.Line({rulerX, top}, {rulerX, top + side}, ruler);
  for (int k = 0; k <= 10; ++k) {
    const long double tick = k % 5 == 0 ? 4.5L : 2.5L;
    const std::string mark = std::to_string(k * 10);
    d.Line({left + 10 * k, rulerY}, {left + 10 * k, rulerY + tick}, ruler);
    d.Label({left + 10 * k, rulerY + 8}, mark, 2.5L, Align::Middle);
    d.Line({rulerX, top + 10 * k}, {rulerX - tick, top + 10 * k}, ruler);
    d.Label({rulerX - 4.8L, top + 10 * k}, mark, 2.5L, Align::Middle, -90);
  }
  block.width = left + side + 3;  // the last ruler mark, "100", is centred on its tick
  block.height = rulerY + 9;
  return block;
}

Block TitleBlock(const std::vector<std::string>& lines) {
  Block block;
  const long double pad = 3, heading = 4.0L, body = 3.5L;
  long double width = 0, y = pad;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const long double size = i == 0 ? heading : body;
    y += size * (i == 0 ? 1.0L : kLineSpacing);
    block.drawing.Label({pad, y}, lines[i], size, Align::Start, 0, i == 0);
    width = std::max(width, EstimatedWidth(lines[i], size));
    if (i == 0) y += 1.5L;
  }
  block.width = width + 2 * pad;
  block.height = y + pad + 1;
  block.drawing.Add(Rect{{0, 0, block.width, block.height}, Stroke{0.35L}, false, {}, true, {}});
  return block;
}

Block AssemblyMap(const Drawing& drawing, const TileGrid& grid, long double width,
                  long double height) {
  Block block;
  const Box first = grid.TileInDrawing(0, 0);
  const Box last = grid.TileInDrawing(grid.rows - 1, grid.columns - 1);
  const Box whole{first.left, first.top, last.right, last.bottom};
  const long double top = 7;
  const long double scale = std::min(width / whole.Width(), (height - top) / whole.Height());
  block.drawing.Label({0, 4}, "How the pages go together", 3.5L, Align::Start, 0, true);
  Drawing outline;
  for (const Shape& shape : drawing.shapes) {
    if (!std::holds_alternative<Text>(shape)) outline.Add(shape);
  }
  for (Shape& shape : outline.shapes) {
    if (auto* path = std::get_if<Path>(&shape)) {
      path->stroke.width = 0.2L;
      path->id.clear();
    } else if (auto* rect = std::get_if<Rect>(&shape)) {
      rect->stroke.width = 0.2L;
      rect->id.clear();
    }
  }
  block.drawing.Append(outline, -whole.left * scale, top - whole.top * scale, scale);
  // Cells split the overlaps down the middle, so each page has one cell.
  const auto cellEdge = [&](int index, int count, long double step) {
    if (index == 0) return 0.0L;
    if (index == count) return (count - 1) * step + (step + kPageOverlap);
    return index * step + kPageOverlap / 2;
  };
  const long double stepX = grid.PrintableWidth() - kPageOverlap;
  const long double stepY = grid.PrintableHeight() - kPageOverlap;
  const Stroke cell{0.25L, Ink::Grey};
  for (int r = 0; r < grid.rows; ++r) {
    for (int c = 0; c < grid.columns; ++c) {
      const long double x0 = cellEdge(c, grid.columns, stepX) * scale;
      const long double x1 = cellEdge(c + 1, grid.columns, stepX) * scale;
      const long double y0 = top + cellEdge(r, grid.rows, stepY) * scale;
      const long double y1 = top + cellEdge(r + 1, grid.rows, stepY) * scale;
      block.drawing.Add(Rect{{x0, y0, x1, y1}, cell, false, {}, true, {}});
      const long double size = std::clamp((y1 - y0) * 0.45L, 2.0L, 5.0L);
      block.drawing.Label({(x0 + x1) / 2, (y0 + y1) / 2 + size * 0.35L},
                          std::to_string(r * grid.columns + c + 1), size, Align::Middle, 0, true);
    }
  }
  block.width = std::max(whole.Width() * scale, EstimatedWidth("How the pages go together", 3.5L));
  block.height = top + whole.Height() * scale;
  return block;
}

void AddCropCross(Drawing& drawing, Point centre) {
  const Stroke thin{0.2L};
  drawing.Line({centre.x - 4, centre.y}, {centre.x + 4, centre.y}, thin);
  drawing.Line({centre.x, centre.y - 4}, {centre.x, centre.y + 4}, thin);
  drawing.Add(Path{{centre.x + 2, centre.y}, {ArcTo{centre, 2, 0, 360}}, true, thin, {}});
}

std::vector<Point> CropCrosses(const TileGrid& grid) {
  std::vector<Point> crosses;
  const long double half = kPageOverlap / 2;
  for (int r = 0; r < grid.rows; ++r) {
    for (int c = 0; c < grid.columns; ++c) {
      const Box tile = grid.TileInDrawing(r, c);
      const bool right = c + 1 < grid.columns, below = r + 1 < grid.rows;
      // Each overlap is counted once, by the page on its left or above.
      if (right) {
        const long double x = tile.right - half;
        crosses.push_back({x, tile.top + 25});
        crosses.push_back({x, tile.bottom - 25});
      }
      if (below) {
        const long double y = tile.bottom - half;
        crosses.push_back({tile.left + 25, y});
        crosses.push_back({tile.right - 25, y});
      }
      if (right && below) crosses.push_back({tile.right - half, tile.bottom - half});
    }
  }
  return crosses;
}

std::optional<Point> FindRoom(const std::vector<Box>& ink, const Box& area, long double width,
                              long double height) {
  std::optional<Point> found;
  ForEachPlace(area, width, height, [&](const Box& place) {
    const Box kept = place.Grown(kClearance);
    for (const Box& box : ink) {
      if (box.Overlaps(kept)) return true;
    }
    found = Point{place.left, place.top};
    return false;
  });
  return found;
}

Point LeastCrowded(const std::vector<Box>& ink, const std::vector<Box>& kept, const Box& area,
                   long double width, long double height) {
  const auto meeting = [](const std::vector<Box>& boxes, const Box& place) {
    return static_cast<std::size_t>(std::count_if(
        boxes.begin(), boxes.end(), [&](const Box& box) { return box.Overlaps(place); }));
  };
  Point best{area.left, area.top};
  std::size_t fewest = SIZE_MAX;
  ForEachPlace(area, width, height, [&](const Box& place) {
    const std::size_t met =
        meeting(ink, place) + meeting(kept, place.Grown(kClearance)) * (ink.size() + 1);
    if (met < fewest) {
      fewest = met;
      best = {place.left, place.top};
    }
    return true;
  });
  return best;
}

}  // namespace tarvone::templates
