#include "template/sheet_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>

#include "template/free_room.h"
#include "template/sheet_furniture.h"

namespace tarvone::templates {

namespace {

// Between parts on a page, and between a part and the title block.
constexpr Extended kPartGap = 8.0L;
// Between a block of the furniture and any ink.
constexpr Extended kFurnitureGap = 4.0L;
// The finest cell of the room searches, mm.
constexpr Extended kCell = 1.0L;
// The pages searched for room for the furniture: the first few dozen (a template of more
// pages has room on one of them, or a page of its own costs little).
constexpr std::size_t kPagesSearched = 40;

std::vector<std::string> TitleLines(const Template& plan, bool tiled) {
  std::vector<std::string> title = plan.title;
  if (tiled) {
    title.push_back("tiled parts: pages overlap by 10 mm; trim the top");
    title.push_back("and left margins, lay each page over the ones above");
    title.push_back("and to its left, crosses on crosses, then tape");
  }
  return title;
}

// The title block of the printed pages: the lines, and the sketch under them.
Block TitleOf(const Template& plan, bool tiled) {
  return TitleBlock(TitleLines(plan, tiled), plan.sketch);
}

// The lines a builder cuts along: every line but the grey construction lines (axes,
// reference lines) and the text.
std::vector<Box> CutBoxes(const Drawing& drawing) {
  Drawing cut;
  for (const Shape& shape : drawing.shapes) {
    if (const auto* path = std::get_if<Path>(&shape)) {
      if (path->stroke.ink != Ink::Grey) cut.Add(shape);
    } else if (const auto* rect = std::get_if<Rect>(&shape)) {
      if (rect->outlined && rect->stroke.ink != Ink::Grey) cut.Add(shape);
    }
  }
  return InkBoxes(cut);
}

// The tiles of a grid that a box meets, as a range of columns and rows.
struct TileRange {
  int firstColumn, lastColumn, firstRow, lastRow;
};

// A grid in doubles, for the layout's innermost loop (doubles are fast on every host; a box
// on a tile's very edge is the only case they could tell apart from the exact sums, and
// both hosts round alike).
struct GridInDoubles {
  double stepX, stepY, ox, oy, w, h;
  int columns, rows;
  explicit GridInDoubles(const TileGrid& grid)
      : stepX(static_cast<double>(grid.tileWidth - kPageOverlap)),
        stepY(static_cast<double>(grid.tileHeight - kPageOverlap)),
        ox(static_cast<double>(grid.origin.x)),
        oy(static_cast<double>(grid.origin.y)),
        w(static_cast<double>(grid.tileWidth)),
        h(static_cast<double>(grid.tileHeight)),
        columns(grid.columns),
        rows(grid.rows) {}
  // The tiles a box may meet, found as if each tile were a tile wider each way: a range to
  // look through, each tile then checked as it is.
  TileRange Meeting(double left, double top, double right, double bottom) const {
    const auto first = [](double from, double origin, double tile, double step) {
      return std::max(0, static_cast<int>(std::floor((from - origin - tile) / step)));
    };
    const auto last = [](double to, double origin, double step, int count) {
      return std::min(count - 1, static_cast<int>(std::floor((to - origin) / step)) + 1);
    };
    return {first(left, ox, w, stepX), last(right, ox, stepX, columns), first(top, oy, h, stepY),
            last(bottom, oy, stepY, rows)};
  }
};

TileRange TilesMeeting(const TileGrid& grid, const Box& b) {
  return GridInDoubles(grid).Meeting(static_cast<double>(b.left), static_cast<double>(b.top),
                                     static_cast<double>(b.right), static_cast<double>(b.bottom));
}

// Boxes in doubles, left, top, right, bottom: the cut lines' as MarkTiles looks at them,
// converted once for all the places it tries.
using Doubles = std::array<double, 4>;
std::vector<Doubles> InDoubles(const std::vector<Box>& boxes) {
  std::vector<Doubles> d;
  d.reserve(boxes.size());
  for (const Box& b : boxes) {
    d.push_back({static_cast<double>(b.left), static_cast<double>(b.top),
                 static_cast<double>(b.right), static_cast<double>(b.bottom)});
  }
  return d;
}

void MarkTiles(const TileGrid& grid, const std::vector<Doubles>& cut, Extended dx, Extended dy,
               std::vector<bool>& printed) {
  const GridInDoubles g(grid);
  const double mx = static_cast<double>(dx), my = static_cast<double>(dy);
  for (const auto& [cutLeft, cutTop, cutRight, cutBottom] : cut) {
    const double left = cutLeft + mx, right = cutRight + mx;
    const double top = cutTop + my, bottom = cutBottom + my;
    const TileRange t = g.Meeting(left, top, right, bottom);
    for (int r = t.firstRow; r <= t.lastRow; ++r) {
      const double tileTop = g.oy + r * g.stepY;
      if (!(top < tileTop + g.h && tileTop < bottom)) continue;
      for (int col = t.firstColumn; col <= t.lastColumn; ++col) {
        const double tileLeft = g.ox + col * g.stepX;
        if (left < tileLeft + g.w && tileLeft < right) {
          printed[static_cast<std::size_t>(r * grid.columns + col)] = true;
        }
      }
    }
  }
}

// Where a label lies on no printed tile whole: the first tile that holds it whole is
// printed too, so that the label is read whole somewhere.
void MarkLabels(const TileGrid& grid, const std::vector<Box>& labels, Extended dx, Extended dy,
                std::vector<bool>& printed) {
  for (const Box& l : labels) {
    const Box b = l.Moved(dx, dy);
    const TileRange t = TilesMeeting(grid, b);
    std::optional<std::size_t> holder;
    bool read = false;
    for (int r = t.firstRow; r <= t.lastRow && !read; ++r) {
      for (int c = t.firstColumn; c <= t.lastColumn && !read; ++c) {
        const Box tile = grid.TileInDrawing(r, c).Grown(-0.5L);
        const bool whole = b.left >= tile.left && b.right <= tile.right && b.top >= tile.top &&
                           b.bottom <= tile.bottom;
        if (!whole) continue;
        const std::size_t index = static_cast<std::size_t>(r * grid.columns + c);
        if (printed[index]) read = true;
        if (!holder) holder = index;
      }
    }
    if (read) continue;
    if (!holder) {
      // Longer than an overlap across a seam: the tile that holds most of it, where it
      // will be moved to.
      Extended most = -1;
      for (int r = t.firstRow; r <= t.lastRow; ++r) {
        for (int c = t.firstColumn; c <= t.lastColumn; ++c) {
          const Box tile = grid.TileInDrawing(r, c);
          const Extended shared =
              std::max<Extended>(0, std::min(b.right, tile.right) - std::max(b.left, tile.left)) *
              std::max<Extended>(0, std::min(b.bottom, tile.bottom) - std::max(b.top, tile.top));
          const std::size_t index = static_cast<std::size_t>(r * grid.columns + c);
          if (shared > 0 && shared > most) {
            most = shared;
            holder = index;
          }
        }
      }
    }
    if (!read && holder) printed[*holder] = true;
  }
}

std::vector<Box> LabelBoxes(const Drawing& d) {
  std::vector<Box> boxes;
  for (const Shape& shape : d.shapes) {
    if (std::holds_alternative<Text>(shape)) boxes.push_back(BoundsOf(shape));
  }
  return boxes;
}

int Count(const std::vector<bool>& printed) {
  return static_cast<int>(std::count(printed.begin(), printed.end(), true));
}

// Whether a box fits within an area's size (wherever it lies).
bool FitsIn(const Box& b, const Box& area) {
  return b.Width() <= area.Width() + 1e-9L && b.Height() <= area.Height() + 1e-9L;
}

// Where a grid goes first over a part's spare room, as fractions of it across and down.
struct Lean {
  Extended x = 0.5L, y = 0.5L;
};

// A part's grid at each of 5 x 5 places over its spare room, with the tiles it prints.
std::vector<std::pair<Lean, TiledPart>> GridPlaces(const std::vector<Box>& cut,
                                                   const std::vector<Box>& labels,
                                                   const Box& bounds, const Box& area) {
  const TileGrid centred = TileOver(bounds, area.Width(), area.Height());
  const Extended spareX =
      centred.columns * (centred.tileWidth - kPageOverlap) + kPageOverlap - bounds.Width();
  const Extended spareY =
      centred.rows * (centred.tileHeight - kPageOverlap) + kPageOverlap - bounds.Height();
  const std::vector<Doubles> cutDoubles = InDoubles(cut);
  std::vector<std::pair<Lean, TiledPart>> places;
  for (Extended fx : {0.5L, 0.0L, 1.0L, 0.25L, 0.75L}) {
    for (Extended fy : {0.5L, 0.0L, 1.0L, 0.25L, 0.75L}) {
      TiledPart tiled;
      tiled.grid = centred;
      tiled.grid.origin = {bounds.left - spareX * fx, bounds.top - spareY * fy};
      tiled.printed.assign(static_cast<std::size_t>(centred.Pages()), false);
      MarkTiles(tiled.grid, cutDoubles, 0, 0, tiled.printed);
      MarkLabels(tiled.grid, labels, 0, 0, tiled.printed);
      places.push_back({{fx, fy}, std::move(tiled)});
    }
  }
  return places;
}

// Of those places, one that prints the fewest tiles: `lean` where it is one of them.
TiledPart GridFor(const std::vector<std::pair<Lean, TiledPart>>& places, Lean lean) {
  const TiledPart* best = nullptr;
  int fewest = std::numeric_limits<int>::max();
  for (const auto& [at, tiled] : places) {
    const int count = Count(tiled.printed);
    const bool leaning = at.x == lean.x && at.y == lean.y;
    if (count < fewest || (count == fewest && leaning)) {
      fewest = count;
      best = &tiled;
    }
  }
  return *best;
}

// The labels of the parts on a grid, each moved whole onto a tile where it would cross a
// tile's edge: the shortest move onto a printed tile that crosses none of the part's lines,
// else onto a tile not printed so far (which is printed then), else the shortest.
void KeepLabelsOnTiles(TiledPart& tiled, std::vector<Drawing>& drawings,
                       const std::vector<Box>& bounds, std::vector<bool>& moved) {
  const TileGrid& grid = tiled.grid;
  for (const PlacedPart& placed : tiled.parts) {
    Drawing& d = drawings[static_cast<std::size_t>(placed.part)];
    const Extended dx = placed.at.x - bounds[placed.part].left;
    const Extended dy = placed.at.y - bounds[placed.part].top;
    std::vector<std::pair<Point, Point>> lines;  // the part's own, when a label must move
    for (Shape& shape : d.shapes) {
      auto* text = std::get_if<Text>(&shape);
      if (text == nullptr) continue;
      const Box b0 = BoundsOf(shape);
      const Box b = b0.Moved(dx, dy);
      const TileRange t = TilesMeeting(grid, b);
      bool inside = false;
      struct Move {
        Point by;
        std::size_t tile;
      };
      std::vector<Move> moves;
      for (int r = t.firstRow; r <= t.lastRow && !inside; ++r) {
        for (int c = t.firstColumn; c <= t.lastColumn && !inside; ++c) {
          if (!grid.TileInDrawing(r, c).Overlaps(b)) continue;
          const Box tile = grid.TileInDrawing(r, c).Grown(-0.5L);
          if (b.Width() > tile.Width() || b.Height() > tile.Height()) continue;
          const Extended mx = b.left < tile.left     ? tile.left - b.left
                              : b.right > tile.right ? tile.right - b.right
                                                     : 0;
          const Extended my = b.top < tile.top         ? tile.top - b.top
                              : b.bottom > tile.bottom ? tile.bottom - b.bottom
                                                       : 0;
          const std::size_t index = static_cast<std::size_t>(r * grid.columns + c);
          if (mx == 0 && my == 0 && tiled.printed[index]) inside = true;
          moves.push_back({{mx, my}, index});
        }
      }
      if (inside || moves.empty()) continue;
      std::sort(moves.begin(), moves.end(), [&](const Move& m, const Move& n) {
        if (tiled.printed[m.tile] != tiled.printed[n.tile]) return bool(tiled.printed[m.tile]);
        return Fabs(m.by.x) + Fabs(m.by.y) < Fabs(n.by.x) + Fabs(n.by.y);
      });
      if (lines.empty()) {
        for (const Shape& other : d.shapes) {
          for (const auto& segment : SegmentsOf(other)) lines.push_back(segment);
        }
      }
      std::optional<Move> chosen;
      for (const Move& m : moves) {
        Text moved = *text;
        moved.at = {moved.at.x + m.by.x, moved.at.y + m.by.y};
        const Quad q = TextQuad(moved);
        const Box near = BoundsOf(Shape{moved});
        const bool crosses = std::any_of(lines.begin(), lines.end(), [&](const auto& l) {
          const Box lb{std::min(l.first.x, l.second.x), std::min(l.first.y, l.second.y),
                       std::max(l.first.x, l.second.x), std::max(l.first.y, l.second.y)};
          return lb.Grown(0.01L).Overlaps(near) && SegmentMeetsQuad(l.first, l.second, q);
        });
        if (!crosses) {
          chosen = m;
          break;
        }
      }
      if (!chosen) {
        for (const Move& m : moves) {
          if (tiled.printed[m.tile] &&
              (!chosen || Fabs(m.by.x) + Fabs(m.by.y) < Fabs(chosen->by.x) + Fabs(chosen->by.y))) {
            chosen = m;
          }
        }
      }
      if (!chosen) chosen = moves.front();
      tiled.printed[chosen->tile] = true;
      text->at = {text->at.x + chosen->by.x, text->at.y + chosen->by.y};
      moved[static_cast<std::size_t>(placed.part)] = true;
    }
  }
}

// Whether a part's labels read better turned clockwise (most of them run upwards) than
// anticlockwise.
bool TurnClockwise(const Drawing& d) {
  int upwards = 0, across = 0;
  for (const Shape& shape : d.shapes) {
    if (const auto* text = std::get_if<Text>(&shape)) {
      (Fabs(text->rotateDeg + 90) < 1 ? upwards : across) += 1;
    }
  }
  return upwards > across;
}

// The top left of the first place (top first, then left) in `area` where a `width` x
// `height` box keeps the gap from every box on the page: at the area's corner, or beside
// or below a box already there.
std::optional<Point> SpotFor(const std::vector<Box>& taken, const Box& area, Extended width,
                             Extended height) {
  std::vector<Point> candidates{{area.left, area.top}};
  for (const Box& b : taken) {
    candidates.push_back({b.right + kPartGap, b.top});
    candidates.push_back({b.left, b.bottom + kPartGap});
    candidates.push_back({area.left, b.bottom + kPartGap});
    candidates.push_back({b.right + kPartGap, area.top});
    candidates.push_back({b.left - kPartGap - width, b.top});
    candidates.push_back({b.left, b.top - kPartGap - height});
    candidates.push_back({area.right - width, b.bottom + kPartGap});
  }
  std::sort(candidates.begin(), candidates.end(),
            [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  for (const Point& p : candidates) {
    const Box place{p.x, p.y, p.x + width, p.y + height};
    if (place.left < area.left - 1e-9L || place.top < area.top - 1e-9L) continue;
    if (place.right > area.right + 1e-9L || place.bottom > area.bottom + 1e-9L) continue;
    const Box kept = place.Grown(kPartGap - 1e-6L);
    if (std::none_of(taken.begin(), taken.end(), [&](const Box& b) { return b.Overlaps(kept); })) {
      return p;
    }
  }
  return std::nullopt;
}

// Both ways of each part: as drawn and turned by a quarter.
struct Versions {
  std::vector<Drawing> plain, turned;
  std::vector<Box> plainBounds, turnedBounds;
  // By part, made when first asked for: the grid's places over the part as drawn and turned.
  mutable std::vector<std::vector<std::pair<Lean, TiledPart>>> plainPlaces, turnedPlaces;
  // By part, each way, made when first asked for: the boxes of its ink, of its cut lines and
  // of its labels (InkBoxes, CutBoxes, LabelBoxes), the same in every arrangement tried.
  struct Boxes {
    std::optional<std::vector<Box>> ink, cut, labels;
  };
  mutable std::vector<Boxes> plainBoxes, turnedBoxes;
};

Versions::Boxes& BoxesOf(const Versions& v, int part, bool turned) {
  std::vector<Versions::Boxes>& all = turned ? v.turnedBoxes : v.plainBoxes;
  if (all.size() != v.plain.size()) all.resize(v.plain.size());
  return all[static_cast<std::size_t>(part)];
}

const Drawing& VersionOf(const Versions& v, int part, bool turned) {
  return (turned ? v.turned : v.plain)[static_cast<std::size_t>(part)];
}

const std::vector<Box>& InkOf(const Versions& v, int part, bool turned) {
  Versions::Boxes& b = BoxesOf(v, part, turned);
  if (!b.ink) b.ink = InkBoxes(VersionOf(v, part, turned));
  return *b.ink;
}

const std::vector<Box>& CutOf(const Versions& v, int part, bool turned) {
  Versions::Boxes& b = BoxesOf(v, part, turned);
  if (!b.cut) b.cut = CutBoxes(VersionOf(v, part, turned));
  return *b.cut;
}

const std::vector<Box>& LabelsOf(const Versions& v, int part, bool turned) {
  Versions::Boxes& b = BoxesOf(v, part, turned);
  if (!b.labels) b.labels = LabelBoxes(VersionOf(v, part, turned));
  return *b.labels;
}

// The parts of `whole` packed onto pages of their own, the first of them with the boxes of
// `reserved` kept free; each part as it is or, where that finds room, turned (`turned`
// says which); of the orders tried, the one needing the fewest pages.
std::vector<PageContent> PackWhole(const Box& area, const Versions& v,
                                   const std::vector<int>& whole, const std::vector<Box>& reserved,
                                   std::vector<bool>& turned) {
  std::vector<PageContent> best;
  std::vector<bool> bestTurned = turned;
  std::vector<int> order = whole;
  std::sort(order.begin(), order.end());
  int tries = 0;
  do {
    std::vector<PageContent> pages(reserved.empty() ? 0 : 1);
    std::vector<std::vector<Box>> taken;
    if (!reserved.empty()) taken.push_back(reserved);
    std::vector<bool> turns = turned;
    for (int i : order) {
      bool placed = false;
      for (std::size_t p = 0; p < pages.size() && !placed; ++p) {
        for (bool turn : {false, true}) {
          const Box& b = turn ? v.turnedBounds[i] : v.plainBounds[i];
          if (!FitsIn(b, area)) continue;
          if (const auto at = SpotFor(taken[p], area, b.Width(), b.Height())) {
            pages[p].whole.push_back({i, *at});
            taken[p].push_back({at->x, at->y, at->x + b.Width(), at->y + b.Height()});
            turns[i] = turn;
            placed = true;
            break;
          }
        }
      }
      if (!placed) {
        const bool turn = !FitsIn(v.plainBounds[i], area);
        const Box& b = turn ? v.turnedBounds[i] : v.plainBounds[i];
        pages.emplace_back();
        taken.emplace_back();
        pages.back().whole.push_back({i, {area.left, area.top}});
        taken.back().push_back({area.left, area.top, area.left + b.Width(), area.top + b.Height()});
        turns[i] = turn;
      }
    }
    if (best.empty() || pages.size() < best.size()) {
      best = std::move(pages);
      bestTurned = turns;
    }
  } while (++tries < 720 && std::next_permutation(order.begin(), order.end()));
  turned = bestTurned;
  return best;
}

}  // namespace

namespace {

// One arrangement of the parts on pages of one frame.
struct Arrangement {
  PageLayout layout;
  std::vector<Drawing> drawings;  // each part as laid out
  std::vector<Box> bounds;
  std::vector<std::vector<Box>> ink;
  // By grid and tile (row * columns + column): the ink of the grid's parts that meets the
  // tile, at grid points; made when first asked for.
  mutable std::vector<std::vector<std::vector<Box>>> tileInk;
};

const std::vector<Box>& TileInk(const Arrangement& a, int grid, int row, int column) {
  if (a.tileInk.size() != a.layout.grids.size()) a.tileInk.assign(a.layout.grids.size(), {});
  auto& tiles = a.tileInk[static_cast<std::size_t>(grid)];
  const TiledPart& tiled = a.layout.grids[static_cast<std::size_t>(grid)];
  if (tiles.empty()) {
    tiles.resize(static_cast<std::size_t>(tiled.grid.Pages()));
    for (const PlacedPart& placed : tiled.parts) {
      const Box& b = a.bounds[placed.part];
      const Extended dx = placed.at.x - b.left, dy = placed.at.y - b.top;
      for (const Box& ink : a.ink[placed.part]) {
        const Box on = ink.Moved(dx, dy);
        const TileRange t = TilesMeeting(tiled.grid, on.Grown(kPartGap));
        for (int r = t.firstRow; r <= t.lastRow; ++r) {
          for (int c = t.firstColumn; c <= t.lastColumn; ++c) {
            tiles[static_cast<std::size_t>(r * tiled.grid.columns + c)].push_back(on);
          }
        }
      }
    }
  }
  return tiles[static_cast<std::size_t>(row * tiled.grid.columns + column)];
}

void Choose(Arrangement& a, const Versions& v, int i, bool turned) {
  a.layout.turned[i] = turned;
  a.drawings[i] = turned ? v.turned[i] : v.plain[i];
  a.bounds[i] = turned ? v.turnedBounds[i] : v.plainBounds[i];
  a.ink[i] = InkOf(v, i, turned);
}

// The ink on a page (page coordinates), each box grown by `gap`: its tile's parts, the
// overlaps it shares with printed neighbours (another page lies over them), its whole parts.
std::vector<Box> PageInk(const Arrangement& a, const PageContent& page, Extended gap) {
  std::vector<Box> taken;
  const Box& area = a.layout.frame.area;
  if (page.grid >= 0) {
    const TiledPart& tiled = a.layout.grids[static_cast<std::size_t>(page.grid)];
    const Box tile = tiled.grid.TileInDrawing(page.row, page.column);
    const Extended sx = area.left - tile.left, sy = area.top - tile.top;
    for (const Box& ink : TileInk(a, page.grid, page.row, page.column)) {
      const Box on = ink.Moved(sx, sy);
      if (on.Overlaps(area.Grown(gap))) taken.push_back(on.Grown(gap));
    }
    const TileGrid& g = tiled.grid;
    const auto printed = [&](int r, int c) {
      return r >= 0 && c >= 0 && r < g.rows && c < g.columns && tiled.Printed(r, c);
    };
    const Extended o = kPageOverlap + gap;
    if (printed(page.row, page.column - 1)) {
      taken.push_back({area.left, area.top, area.left + o, area.bottom});
    }
    if (printed(page.row, page.column + 1)) {
      taken.push_back({area.right - o, area.top, area.right, area.bottom});
    }
    if (printed(page.row - 1, page.column)) {
      taken.push_back({area.left, area.top, area.right, area.top + o});
    }
    if (printed(page.row + 1, page.column)) {
      taken.push_back({area.left, area.bottom - o, area.right, area.bottom});
    }
  }
  for (const PlacedPart& placed : page.whole) {
    const Box& b = a.bounds[placed.part];
    const Extended dx = placed.at.x - b.left, dy = placed.at.y - b.top;
    for (const Box& ink : a.ink[placed.part]) {
      taken.push_back(ink.Moved(dx, dy).Grown(gap));
    }
  }
  return taken;
}

// The smaller grids' parts moved onto the largest grid where they fit in room it leaves
// and print fewer tiles there than on their own.
void ShareGrids(Arrangement& a, const Versions& v) {
  auto& grids = a.layout.grids;
  if (grids.size() < 2) return;
  std::stable_sort(grids.begin(), grids.end(), [](const TiledPart& x, const TiledPart& y) {
    return Count(x.printed) > Count(y.printed);
  });
  TiledPart& main = grids.front();
  const TileGrid& g = main.grid;
  const Box covered{g.TileInDrawing(0, 0).left, g.TileInDrawing(0, 0).top,
                    g.TileInDrawing(g.rows - 1, g.columns - 1).right,
                    g.TileInDrawing(g.rows - 1, g.columns - 1).bottom};
  std::vector<Box> taken;
  for (const Box& b : a.ink[main.parts.front().part]) taken.push_back(b.Grown(kPartGap));
  FreeRoom room(covered, taken, 2);
  for (std::size_t k = 1; k < grids.size();) {
    const int part = grids[k].parts.front().part;
    const int own = Count(grids[k].printed);
    int bestAdded = own;
    std::optional<std::pair<Point, bool>> best;
    std::vector<bool> bestPrinted;
    const bool now = a.layout.turned[part];
    for (bool turn : {now, !now}) {
      const Box b = turn ? v.turnedBounds[part] : v.plainBounds[part];
      const std::vector<Doubles> cut = InDoubles(CutOf(v, part, turn));
      const std::vector<Box>& labels = LabelsOf(v, part, turn);
      std::vector<Extended> lefts{covered.left + 1, covered.right - 1 - b.Width()};
      std::vector<Extended> tops{covered.top + 1, covered.bottom - 1 - b.Height()};
      for (int c = 0; c < g.columns; ++c) {
        const Box t = g.TileInDrawing(0, c);
        lefts.push_back(t.left + kPageOverlap + 1);
        lefts.push_back(t.right - kPageOverlap - 1 - b.Width());
      }
      for (int r = 0; r < g.rows; ++r) {
        const Box t = g.TileInDrawing(r, 0);
        tops.push_back(t.top + kPageOverlap + 1);
        tops.push_back(t.bottom - kPageOverlap - 1 - b.Height());
      }
      for (Extended top : tops) {
        for (Extended left : lefts) {
          const Box place{left, top, left + b.Width(), top + b.Height()};
          if (!room.Free(place)) continue;
          std::vector<bool> printed = main.printed;
          MarkTiles(g, cut, left - b.left, top - b.top, printed);
          MarkLabels(g, labels, left - b.left, top - b.top, printed);
          const int added = Count(printed) - Count(main.printed);
          if (added < bestAdded) {
            bestAdded = added;
            best = {{{left, top}, turn}};
            bestPrinted = std::move(printed);
          }
        }
      }
    }
    if (!best) {
      ++k;
      continue;
    }
    Choose(a, v, part, best->second);
    main.parts.push_back({part, best->first});
    main.printed = std::move(bestPrinted);
    const Box& b = a.bounds[part];
    std::vector<Box> inked;
    for (const Box& ink : a.ink[part]) {
      inked.push_back(Box{ink.left + best->first.x - b.left, ink.top + best->first.y - b.top,
                          ink.right + best->first.x - b.left, ink.bottom + best->first.y - b.top}
                          .Grown(kPartGap));
    }
    room.Take(inked);
    grids.erase(grids.begin() + static_cast<std::ptrdiff_t>(k));
  }
}

// The parts on pages of one frame: tiled parts over grids of their own or on the largest
// one; whole parts in room a printed tile leaves, else packed onto pages of their own, the
// first with `reserved` kept free.
Arrangement Arrange(const PageFrame& frame, const Versions& v, const std::vector<Box>& reserved,
                    Lean lean) {
  Arrangement a;
  const std::size_t n = v.plain.size();
  a.layout.frame = frame;
  a.layout.turned.assign(n, false);
  a.drawings = v.plain;
  a.bounds = v.plainBounds;
  a.ink.resize(n);
  for (std::size_t i = 0; i < n; ++i) a.ink[i] = InkOf(v, static_cast<int>(i), false);
  const Box& area = frame.area;
  std::vector<int> whole;
  for (std::size_t i = 0; i < n; ++i) {
    const int part = static_cast<int>(i);
    if (FitsIn(v.plainBounds[i], area) || FitsIn(v.turnedBounds[i], area)) {
      whole.push_back(part);
      continue;
    }
    if (v.plainPlaces.size() != n) {
      v.plainPlaces.assign(n, {});
      v.turnedPlaces.assign(n, {});
    }
    if (v.plainPlaces[i].empty()) {
      v.plainPlaces[i] =
          GridPlaces(CutOf(v, part, false), LabelsOf(v, part, false), v.plainBounds[i], area);
      v.turnedPlaces[i] =
          GridPlaces(CutOf(v, part, true), LabelsOf(v, part, true), v.turnedBounds[i], area);
    }
    TiledPart plain = GridFor(v.plainPlaces[i], lean);
    TiledPart turned = GridFor(v.turnedPlaces[i], lean);
    const bool turn = Count(turned.printed) < Count(plain.printed);
    TiledPart& chosen = turn ? turned : plain;
    Choose(a, v, part, turn);
    chosen.parts.push_back({part, {a.bounds[i].left, a.bounds[i].top}});
    a.layout.grids.push_back(std::move(chosen));
  }
  ShareGrids(a, v);
  // A grid's labels kept whole on its tiles.
  std::vector<Box> bounds = a.bounds;
  std::vector<bool> moved(n, false);  // by part: a label of it moved
  for (TiledPart& tiled : a.layout.grids) KeepLabelsOnTiles(tiled, a.drawings, bounds, moved);
  // A moved label may move a part's bounds: its place follows them, the part stays put.
  for (TiledPart& tiled : a.layout.grids) {
    for (PlacedPart& placed : tiled.parts) {
      if (!moved[static_cast<std::size_t>(placed.part)]) continue;
      const Box now = BoundsOf(a.drawings[placed.part]);
      placed.at.x += now.left - bounds[placed.part].left;
      placed.at.y += now.top - bounds[placed.part].top;
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (!moved[i]) continue;  // as its version is, its boxes known
    a.bounds[i] = BoundsOf(a.drawings[i]);
    a.ink[i] = InkBoxes(a.drawings[i]);
  }
  for (std::size_t g = 0; g < a.layout.grids.size(); ++g) {
    const TiledPart& tiled = a.layout.grids[g];
    for (int r = 0; r < tiled.grid.rows; ++r) {
      for (int c = 0; c < tiled.grid.columns; ++c) {
        if (tiled.Printed(r, c)) a.layout.pages.push_back({{}, static_cast<int>(g), r, c});
      }
    }
  }
  // The whole parts, largest first, where a tile has room.
  std::sort(whole.begin(), whole.end(), [&](int x, int y) {
    const Box &bx = v.plainBounds[x], &by = v.plainBounds[y];
    return bx.Width() * bx.Height() > by.Width() * by.Height();
  });
  std::vector<int> rest;
  for (int i : whole) {
    bool placed = false;
    for (std::size_t p = 0; p < std::min(a.layout.pages.size(), kPagesSearched); ++p) {
      PageContent& page = a.layout.pages[p];
      FreeRoom room(area, PageInk(a, page, kPartGap), kCell);
      for (bool turn : {false, true}) {
        const Box& b = turn ? v.turnedBounds[i] : v.plainBounds[i];
        if (const auto at = room.Spot(b.Width(), b.Height())) {
          Choose(a, v, i, turn);
          page.whole.push_back({i, *at});
          placed = true;
          break;
        }
      }
      if (placed) break;
    }
    if (!placed) rest.push_back(i);
  }
  std::vector<bool> turned = a.layout.turned;
  std::vector<PageContent> pages = PackWhole(area, v, rest, reserved, turned);
  for (int i : rest) Choose(a, v, i, turned[i]);
  // Pages with a reserved room first.
  a.layout.pages.insert(reserved.empty() ? a.layout.pages.end() : a.layout.pages.begin(),
                        pages.begin(), pages.end());
  a.tileInk.clear();
  return a;
}

void Publish(Arrangement& a) {
  a.layout.drawings.clear();
  for (const Drawing& d : a.drawings)
    a.layout.drawings.push_back(std::make_shared<const Drawing>(d));
}

// The map on the first page where it has room, as large as it fits; false where none has.
bool PlaceMap(Arrangement& a, const std::vector<std::vector<Box>>& furniture) {
  if (a.layout.pages.size() <= 1) {
    a.layout.map = {};
    return true;
  }
  const Box& area = a.layout.frame.area;
  std::vector<FreeRoom> rooms;
  for (std::size_t p = 0; p < std::min<std::size_t>(a.layout.pages.size(), kPagesSearched); ++p) {
    std::vector<Box> taken = PageInk(a, a.layout.pages[p], kFurnitureGap);
    for (const Box& b : furniture[p]) taken.push_back(b.Grown(kFurnitureGap));
    rooms.emplace_back(area, taken, kCell);
  }
  for (Extended width = area.Width(); width >= 40; width *= 0.85L) {
    const Block map = AssemblyMap(a.layout, width, area.Height(), false);
    if (map.height < 25) continue;
    for (std::size_t p = 0; p < rooms.size(); ++p) {
      if (const auto at = rooms[p].Spot(map.width, map.height)) {
        a.layout.map = {at->x, at->y, at->x + map.width, at->y + map.height};
        a.layout.mapPage = static_cast<int>(p);
        return true;
      }
    }
  }
  return false;
}

// The calibration block and the title block on the first page with room for both, that
// page made the first; false where none has.
bool PlaceFurniture(const Template& plan, Arrangement& a) {
  const Block calibration = CalibrationBlock(plan.inches);
  const Block title = TitleOf(plan, !a.layout.grids.empty());
  const Box& area = a.layout.frame.area;
  for (std::size_t p = 0; p < std::min<std::size_t>(a.layout.pages.size(), kPagesSearched); ++p) {
    FreeRoom room(area, PageInk(a, a.layout.pages[p], kFurnitureGap), kCell);
    const auto c = room.Spot(calibration.width, calibration.height);
    if (!c) continue;
    const Box cBox{c->x, c->y, c->x + calibration.width, c->y + calibration.height};
    room.Take({cBox.Grown(kFurnitureGap)});
    const auto t = room.Spot(title.width, title.height);
    if (!t) continue;
    a.layout.calibration = cBox;
    a.layout.title = {t->x, t->y, t->x + title.width, t->y + title.height};
    std::rotate(a.layout.pages.begin(), a.layout.pages.begin() + static_cast<std::ptrdiff_t>(p),
                a.layout.pages.begin() + static_cast<std::ptrdiff_t>(p) + 1);
    return true;
  }
  return false;
}

// The calibration block at the bottom left of the area, the title block beside it
// (`beside`, where it fits) or above it: the room kept free on a page of its own.
std::vector<Box> ReservedFurniture(const Template& plan, const Box& area, bool tiled, bool beside,
                                   Box& cBox, Box& tBox) {
  const Block calibration = CalibrationBlock(plan.inches);
  const Block title = TitleOf(plan, tiled);
  cBox = {area.left, area.bottom - calibration.height, area.left + calibration.width, area.bottom};
  if (beside && cBox.right + kFurnitureGap + title.width <= area.right) {
    tBox = {cBox.right + kFurnitureGap, area.bottom - title.height,
            cBox.right + kFurnitureGap + title.width, area.bottom};
  } else {
    tBox = {area.left, cBox.top - kFurnitureGap - title.height, area.left + title.width,
            cBox.top - kFurnitureGap};
  }
  return {cBox.Grown(kFurnitureGap), tBox.Grown(kFurnitureGap)};
}

// Boxes merged in turn into the one before where the two together cover next to nothing
// more than each alone (the pieces of one line, grown by a gap, lie almost whole over each
// other): fewer cells for a room to mark, none of the ink left out.
std::vector<Box> Merged(const std::vector<Box>& boxes) {
  const auto area = [](const Box& b) { return b.Width() * b.Height(); };
  std::vector<Box> merged;
  for (const Box& b : boxes) {
    if (!merged.empty()) {
      Box& last = merged.back();
      const Box both = Union(last, b);
      const Box shared{std::max(last.left, b.left), std::max(last.top, b.top),
                       std::min(last.right, b.right), std::min(last.bottom, b.bottom)};
      const Extended overlap =
          shared.left < shared.right && shared.top < shared.bottom ? area(shared) : 0;
      if (area(both) <= area(last) + area(b) - overlap + 1) {
        last = both;
        continue;
      }
    }
    merged.push_back(b);
  }
  return merged;
}

std::string PageHeading(const Template& plan, const PageLayout& layout, std::size_t index);

// Every part whole on one page with the square, the title block and the page's place,
// where they fit: each placed in turn where the page has room nearest one of its corners,
// clear of what is placed before it (a block goes into room a part leaves beside its lines),
// as it is or turned; every order of the parts (the larger first) and way round of each,
// the furniture before them or after them. The first arrangement with room for the page's
// place, else the first without; none where nothing fits.
std::optional<Arrangement> OnePage(const Template& plan, const PageFrame& frame,
                                   const Versions& v) {
  const std::size_t n = v.plain.size();
  const Box& area = frame.area;
  const Block calibration = CalibrationBlock(plan.inches);
  const Block title = TitleOf(plan, false);
  Extended needed = calibration.width * calibration.height + title.width * title.height;
  for (std::size_t i = 0; i < n; ++i) {
    if (!FitsIn(v.plainBounds[i], area) && !FitsIn(v.turnedBounds[i], area)) return std::nullopt;
    needed += v.plainBounds[i].Width() * v.plainBounds[i].Height();
  }
  if (n == 0 || needed > area.Width() * area.Height()) return std::nullopt;
  // Each part's ink either way round, from its bounds' top left, grown by the gap kept from
  // a part (0) and from the furniture (1).
  std::vector<std::vector<Box>> ink[2][2];
  for (int turn = 0; turn < 2; ++turn) {
    for (std::size_t i = 0; i < n; ++i) {
      const Box& b = turn ? v.turnedBounds[i] : v.plainBounds[i];
      const std::vector<Box>& boxes = InkOf(v, static_cast<int>(i), turn != 0);
      for (int kept = 0; kept < 2; ++kept) {
        std::vector<Box> grown;
        for (const Box& box : boxes) {
          grown.push_back(
              Box{box.left - b.left, box.top - b.top, box.right - b.left, box.bottom - b.top}.Grown(
                  kept == 0 ? kPartGap : kFurnitureGap));
        }
        ink[turn][kept].push_back(Merged(grown));
      }
    }
  }
  std::vector<int> largest(n);
  std::iota(largest.begin(), largest.end(), 0);
  std::stable_sort(largest.begin(), largest.end(), [&](int x, int y) {
    const Box &bx = v.plainBounds[x], &by = v.plainBounds[y];
    return bx.Width() * bx.Height() > by.Width() * by.Height();
  });
  const auto moved = [](const std::vector<Box>& boxes, Point at) {
    std::vector<Box> on;
    for (const Box& b : boxes) on.push_back(b.Moved(at.x, at.y));
    return on;
  };
  // The square and the title block in turn where `room` has room for them, taken; false
  // where it has none.
  const auto furniture = [&](FreeRoom& room, Box& cBox, Box& tBox) {
    for (const Block* block : {&calibration, &title}) {
      const auto at = room.Spot(block->width, block->height);
      if (!at) return false;
      const Box box{at->x, at->y, at->x + block->width, at->y + block->height};
      (block == &calibration ? cBox : tBox) = box;
      room.Take({box.Grown(kFurnitureGap)});
    }
    return true;
  };
  // The furniture first: on the empty page, the same for every order.
  const FreeRoom empty(area, {}, kCell);
  FreeRoom furnished = empty;
  Box firstC, firstT;
  const bool furnitureFits = furniture(furnished, firstC, firstT);
  std::optional<Arrangement> found, without;
  std::vector<PlacedPart> placed;
  std::vector<bool> turned(n, false), used(n, false);
  bool furnitureFirst = true;
  int visits = 0;
  // With every part placed: the furniture where it comes last, then room for the page's
  // place; true when there is.
  const auto finish = [&]() -> bool {
    std::vector<Box> taken;
    std::string names;
    for (const PlacedPart& p : placed) {
      const auto i = static_cast<std::size_t>(p.part);
      for (const Box& b : moved(ink[turned[i] ? 1 : 0][1][i], p.at)) taken.push_back(b);
      names += (names.empty() ? "" : "; ") + plan.parts[i].name;
    }
    Box cBox = firstC, tBox = firstT;
    if (furnitureFirst) {
      taken.push_back(cBox.Grown(kFurnitureGap));
      taken.push_back(tBox.Grown(kFurnitureGap));
    }
    FreeRoom forFurniture(area, taken, kCell);
    if (!furnitureFirst && !furniture(forFurniture, cBox, tBox)) return false;
    const Block heading = TextLines({"page 1 of 1", names}, std::min<Extended>(area.Width(), 120));
    const bool room = forFurniture.Spot(heading.width, heading.height).has_value();
    if (!room && without) return false;
    Arrangement a;
    a.layout.frame = frame;
    a.layout.turned.assign(n, false);
    a.drawings = v.plain;
    a.bounds = v.plainBounds;
    a.ink.resize(n);
    for (std::size_t i = 0; i < n; ++i) Choose(a, v, static_cast<int>(i), turned[i]);
    a.layout.pages = {PageContent{placed, -1, 0, 0}};
    a.layout.calibration = cBox;
    a.layout.title = tBox;
    Publish(a);
    (room ? found : without) = std::move(a);
    return room;
  };
  // The parts not yet placed, largest first, each way round, in `room`: each arrangement
  // once (parts keep kPartGap from each other and kFurnitureGap from the furniture).
  const std::function<bool(const FreeRoom&)> descend = [&](const FreeRoom& room) -> bool {
    if (++visits > 2000) return false;
    for (int i : largest) {
      const auto k = static_cast<std::size_t>(i);
      if (used[k]) continue;
      for (bool turn : {false, true}) {
        const Box& b = turn ? v.turnedBounds[k] : v.plainBounds[k];
        const auto at = room.Spot(b.Width(), b.Height());
        if (!at) continue;
        placed.push_back({i, *at});
        turned[k] = turn;
        used[k] = true;
        bool done = false;
        if (placed.size() == n) {
          done = finish();
        } else {
          FreeRoom next = room;
          next.Take(moved(ink[turn][0][k], *at));
          done = descend(next);
        }
        placed.pop_back();
        used[k] = false;
        if (done) return true;
      }
    }
    return false;
  };
  for (bool first : {true, false}) {
    if (first && !furnitureFits) continue;
    furnitureFirst = first;
    if (descend(first ? furnished : empty)) return found;
  }
  return without;
}

// The boxes of the furniture on each page (the map's where it is placed).
std::vector<std::vector<Box>> FurnitureBoxes(const PageLayout& layout, bool withMap) {
  std::vector<std::vector<Box>> boxes(layout.pages.size());
  if (boxes.empty()) return boxes;
  boxes[0] = {layout.calibration, layout.title};
  if (withMap && layout.pages.size() > 1) boxes[layout.mapPage].push_back(layout.map);
  return boxes;
}

// The whole layout on one frame: the furniture in room the parts leave, else on a first
// page kept for it (with whole parts around it where they fit); the map where it has room,
// else on a page of its own.
PageLayout LayOutOn(const Template& plan, const PageFrame& frame, const Versions& v) {
  std::optional<Arrangement> best;
  // The grids placed over their spare room as they fit best, then leaning to a side where
  // that leaves the furniture room on a tile.
  for (Lean lean : {Lean{0.5L, 0.5L}, Lean{0.5L, 1}, Lean{0.5L, 0}, Lean{0, 1}, Lean{1, 1},
                    Lean{0, 0}, Lean{1, 0}, Lean{0, 0.5L}, Lean{1, 0.5L}}) {
    Arrangement a = Arrange(frame, v, {}, lean);
    if (a.layout.grids.empty() && lean.x != 0.5L) break;  // nothing leans
    Publish(a);
    if (!a.layout.pages.empty() && PlaceFurniture(plan, a)) {
      if (!best || a.layout.pages.size() < best->layout.pages.size()) best = std::move(a);
      break;
    }
    if (a.layout.grids.empty()) break;
  }
  const std::size_t without = best ? best->layout.pages.size() : 0;
  // Whether any part is tiled: larger than the area either way round.
  bool tiled = false;
  for (std::size_t i = 0; i < v.plain.size(); ++i) {
    tiled =
        tiled || !(FitsIn(v.plainBounds[i], frame.area) || FitsIn(v.turnedBounds[i], frame.area));
  }
  for (bool beside : {true, false}) {
    if (best && without <= 1) break;
    Box cBox, tBox;
    const std::vector<Box> reserved =
        ReservedFurniture(plan, frame.area, tiled, beside, cBox, tBox);
    Arrangement a = Arrange(frame, v, reserved, {});
    a.layout.calibration = cBox;
    a.layout.title = tBox;
    Publish(a);
    if (!best || a.layout.pages.size() < best->layout.pages.size()) best = std::move(a);
  }
  Arrangement& a = *best;
  if (!PlaceMap(a, FurnitureBoxes(a.layout, false))) {
    a.layout.pages.push_back({});
    Publish(a);
    a.layout.mapPage = static_cast<int>(a.layout.pages.size()) - 1;
    const Block map = AssemblyMap(a.layout, frame.area.Width(), frame.area.Height(), false);
    a.layout.map = {frame.area.left, frame.area.top, frame.area.left + map.width,
                    frame.area.top + map.height};
  }
  return std::move(a.layout);
}

std::string PageHeading(const Template& plan, const PageLayout& layout, std::size_t index) {
  const PageContent& page = layout.pages[index];
  std::string names;
  if (page.grid >= 0) {
    const TiledPart& tiled = layout.grids[page.grid];
    for (const PlacedPart& placed : tiled.parts) {
      if (!names.empty()) names += " and ";
      names += plan.parts[placed.part].name;
    }
    names +=
        ", row " + std::to_string(page.row + 1) + ", column " + std::to_string(page.column + 1);
  }
  for (const PlacedPart& placed : page.whole) {
    if (!names.empty()) names += "; ";
    names += plan.parts[placed.part].name;
  }
  if (names.empty()) return "the map";
  return names;
}

// Where neighbouring printed tiles of a grid are laid over each other: a cross in the
// middle of each overlap near both ends of the shared edge, and where four tiles meet; each
// where it meets none of the ink (else none of the text), so that it covers nothing.
std::vector<Point> CrossesOf(const Drawing& canvas, const TiledPart& tiled) {
  const TileGrid& grid = tiled.grid;
  std::vector<Point> crosses;
  const Extended half = kPageOverlap / 2;
  const auto freeOf = [](const std::vector<Box>& boxes, Point p) {
    const Box cross = Box{p.x, p.y, p.x, p.y}.Grown(kCrossArm + 1);
    return std::none_of(boxes.begin(), boxes.end(),
                        [&](const Box& b) { return b.Overlaps(cross); });
  };
  // Along a strip from `from` towards `to`: the first free place.
  const auto firstFree = [&](const std::vector<Box>& ink, const std::vector<Box>& text, Point from,
                             Point to) -> std::optional<Point> {
    const Extended length = Distance(from, to);
    for (const auto* boxes : {&ink, &text}) {
      for (Extended s = 0; s <= length; s += 2.5L) {
        const Point p{from.x + (to.x - from.x) * s / length, from.y + (to.y - from.y) * s / length};
        if (freeOf(*boxes, p)) return p;
      }
    }
    return std::nullopt;
  };
  // The canvas's ink and text boxes found once; a strip looks at those that meet it grown by
  // a cross's reach, which are all a cross on it can meet.
  const std::vector<Box> canvasInk = InkBoxes(canvas);
  const std::vector<Box> canvasText = LabelBoxes(canvas);
  const auto inkOn = [&](const Box& strip, std::vector<Box>& ink, std::vector<Box>& text) {
    const Box near = strip.Grown(kCrossArm + 1);
    const auto meets = [&](const Box& b) { return b.Overlaps(near); };
    ink.clear();
    std::copy_if(canvasInk.begin(), canvasInk.end(), std::back_inserter(ink), meets);
    text.clear();
    std::copy_if(canvasText.begin(), canvasText.end(), std::back_inserter(text), meets);
  };
  const auto onStrip = [&](const Box& strip, Point from, Point to) {
    std::vector<Box> ink, text;
    inkOn(strip, ink, text);
    const auto a = firstFree(ink, text, from, to);
    const auto b = firstFree(ink, text, to, from);
    if (a) crosses.push_back(*a);
    if (b && (!a || Distance(*a, *b) > 20)) crosses.push_back(*b);
  };
  // 25 mm in from the ends of the strip: clear of the other overlaps, so that no cross lies
  // on three pages, and apart from the cross where four pages meet.
  const Extended end = 25;
  for (int r = 0; r < grid.rows; ++r) {
    for (int c = 0; c < grid.columns; ++c) {
      if (!tiled.Printed(r, c)) continue;
      const Box tile = grid.TileInDrawing(r, c);
      const bool right = c + 1 < grid.columns && tiled.Printed(r, c + 1);
      const bool below = r + 1 < grid.rows && tiled.Printed(r + 1, c);
      if (right) {
        const Extended x = tile.right - half;
        onStrip({tile.right - kPageOverlap, tile.top, tile.right, tile.bottom}, {x, tile.top + end},
                {x, tile.bottom - end});
      }
      if (below) {
        const Extended y = tile.bottom - half;
        onStrip({tile.left, tile.bottom - kPageOverlap, tile.right, tile.bottom},
                {tile.left + end, y}, {tile.right - end, y});
      }
      if (right && below && tiled.Printed(r + 1, c + 1)) {
        const Point corner{tile.right - half, tile.bottom - half};
        std::vector<Box> ink, text;
        inkOn(Box{corner.x, corner.y, corner.x, corner.y}, ink, text);
        if (freeOf(text, corner)) crosses.push_back(corner);
      }
    }
  }
  return crosses;
}

// How far the page's place keeps beside any text on its lines (the page's width), so that
// no text reader takes the two for one line and reads their words in another order.
constexpr Extended kBesideText = 500;

// What the page's place keeps clear of where it can, beside the ink: each text that runs
// across widened along its line (a text turned to run up or down is read as lines of its
// own).
std::vector<Box> BesideTexts(const Drawing& d) {
  std::vector<Box> boxes;
  for (const Shape& shape : d.shapes) {
    const auto* text = std::get_if<Text>(&shape);
    if (text == nullptr || Fabs(Fabs(text->rotateDeg) - 90) < 45) continue;
    const Box b = BoundsOf(shape);
    boxes.push_back({b.left - kBesideText, b.top, b.right + kBesideText, b.bottom});
  }
  return boxes;
}

// The page's place on one small line.
Block OneLine(const std::string& text) {
  Block block;
  const Text line{{0, 2.0L}, text, 2.5L, Align::Start, 0, false};
  block.drawing.Add(line);
  block.width = BoundsOf(Shape{line}).Width();
  block.height = 2.7L;
  return block;
}

// What of a part on a grid a tile shows: its lines that meet the tile, and its labels that
// lie wholly on it (a label is never cut by the page's edge; the tile it was moved onto
// shows it).
Drawing OnTile(const Drawing& part, const Box& tile) {
  Drawing shown;
  for (Shape& shape : ClippedTo(part, tile).shapes) {
    if (std::holds_alternative<Text>(shape)) {
      const Box b = BoundsOf(shape);
      if (b.left < tile.left - 1e-6L || b.right > tile.right + 1e-6L || b.top < tile.top - 1e-6L ||
          b.bottom > tile.bottom + 1e-6L) {
        continue;
      }
    }
    shown.Add(std::move(shape));
  }
  return shown;
}

}  // namespace

Drawing Assembled(const Template& plan) {
  Drawing whole;
  for (const Part& part : plan.parts) {
    const Box b = BoundsOf(part.drawing);
    whole.Append(part.drawing, part.at.x - b.left, part.at.y - b.top);
  }
  return whole;
}

PageLayout LayOut(const Template& plan, Paper paper) {
  Versions v;
  for (const Part& part : plan.parts) {
    v.plain.push_back(part.drawing);
    v.turned.push_back(Turned(part.drawing, TurnClockwise(part.drawing)));
    v.plainBounds.push_back(BoundsOf(v.plain.back()));
    v.turnedBounds.push_back(BoundsOf(v.turned.back()));
  }
  std::optional<PageLayout> best;
  for (bool landscape : {false, true}) {
    v.plainPlaces.clear();  // the grids' places are the frame's
    v.turnedPlaces.clear();
    PageLayout layout = LayOutOn(plan, FrameOf(paper, landscape, false, 0), v);
    if (!best || layout.pages.size() < best->pages.size()) best = std::move(layout);
  }
  if (best->pages.size() > 1 && best->grids.empty()) {
    for (bool landscape : {false, true}) {
      if (auto one = OnePage(plan, FrameOf(paper, landscape, false, 0), v)) {
        return std::move(one->layout);
      }
    }
  }
  return *best;
}

std::vector<Sheet> PrintedPages(const Template& plan, Paper paper) {
  return PrintedPages(plan, LayOut(plan, paper));
}

std::vector<Sheet> PrintedPages(const Template& plan, const PageLayout& layout) {
  const PageFrame& frame = layout.frame;
  // Each grid's parts at their places on it, and all of them together for the crosses.
  std::vector<std::vector<std::shared_ptr<const Drawing>>> onGrid;
  std::vector<std::vector<Point>> crosses;
  for (const TiledPart& tiled : layout.grids) {
    Drawing canvas;
    onGrid.emplace_back();
    for (const PlacedPart& placed : tiled.parts) {
      const Drawing& d = *layout.drawings[placed.part];
      const Box b = BoundsOf(d);
      auto moved = std::make_shared<Drawing>();
      moved->Append(d, placed.at.x - b.left, placed.at.y - b.top);
      canvas.Append(*moved, 0, 0);
      onGrid.back().push_back(std::move(moved));
    }
    crosses.push_back(CrossesOf(canvas, tiled));
  }
  const std::vector<std::vector<Box>> furnitureBoxes = FurnitureBoxes(layout, true);
  const std::string of = " of " + std::to_string(layout.pages.size());
  std::vector<Sheet> sheets;
  for (std::size_t p = 0; p < layout.pages.size(); ++p) {
    const PageContent& page = layout.pages[p];
    Sheet sheet{frame.width, frame.height, {}, frame.area, furnitureBoxes[p], {}};
    auto furniture = std::make_shared<Drawing>();
    std::vector<Box> taken, beside;  // the ink on the page; its texts' lines
    if (p == 0) {
      const Block calibration = CalibrationBlock(plan.inches);
      furniture->Append(calibration.drawing, layout.calibration.left, layout.calibration.top);
      const Block title = TitleOf(plan, !layout.grids.empty());
      furniture->Append(title.drawing, layout.title.left, layout.title.top);
    }
    if (layout.pages.size() > 1 && static_cast<int>(p) == layout.mapPage) {
      const Block map = AssemblyMap(layout, layout.map.Width(), frame.area.Height());
      furniture->Append(map.drawing, layout.map.left, layout.map.top);
    }
    if (page.grid >= 0) {
      const TiledPart& tiled = layout.grids[page.grid];
      const Box tile = tiled.grid.TileInDrawing(page.row, page.column);
      const Extended dx = frame.area.left - tile.left, dy = frame.area.top - tile.top;
      for (const Point& cross : crosses[page.grid]) {
        if (!tile.Grown(-kCrossArm).Overlaps({cross.x, cross.y, cross.x, cross.y})) continue;
        AddCropCross(*furniture, {cross.x + dx, cross.y + dy});
        taken.push_back(
            Box{cross.x + dx, cross.y + dy, cross.x + dx, cross.y + dy}.Grown(kCrossArm));
      }
      for (std::size_t k = 0; k < tiled.parts.size(); ++k) {
        const std::shared_ptr<const Drawing>& moved = onGrid[page.grid][k];
        auto shown = std::make_shared<const Drawing>(OnTile(*moved, tile));
        for (const Box& b : InkBoxes(*shown)) {
          taken.push_back(b.Moved(dx, dy));
        }
        for (const Box& b : BesideTexts(*shown)) {
          beside.push_back(b.Moved(dx, dy));
        }
        sheet.layers.push_back(
            {std::move(shown), dx, dy, frame.area, plan.parts[tiled.parts[k].part].name});
      }
    }
    for (const PlacedPart& placed : page.whole) {
      const std::shared_ptr<const Drawing>& d = layout.drawings[placed.part];
      const Box b = BoundsOf(*d);
      const Extended dx = placed.at.x - b.left, dy = placed.at.y - b.top;
      for (const Box& ink : InkBoxes(*d)) {
        taken.push_back(ink.Moved(dx, dy));
      }
      for (const Box& b : BesideTexts(*d)) {
        beside.push_back(b.Moved(dx, dy));
      }
      sheet.layers.push_back({d, dx, dy, std::nullopt, plan.parts[placed.part].name});
    }
    // The page's place, in room on it: on two lines, else on one small line; clear of the
    // lines of text where there is room (so that a text reader keeps it apart), else of the
    // ink alone. A page that is the whole template needs none where there is no room: its
    // title block names it. Else, small in the top margin.
    for (const Box& b : sheet.band) {
      taken.push_back(b);
      beside.push_back(Box{b.left - kBesideText, b.top, b.right + kBesideText, b.bottom});
    }
    for (Box& b : taken) b = b.Grown(kFurnitureGap);
    for (Box& b : beside) b = b.Grown(kFurnitureGap);
    const std::vector<std::string> lines{"page " + std::to_string(p + 1) + of,
                                         PageHeading(plan, layout, p)};
    const Extended widest = std::min<Extended>(frame.area.Width(), 120);
    const Block headings[] = {TextLines(lines, widest), OneLine(lines[0] + ": " + lines[1])};
    std::vector<Box> apart = taken;
    apart.insert(apart.end(), beside.begin(), beside.end());
    const FreeRoom rooms[] = {FreeRoom(frame.area, apart, kCell),
                              FreeRoom(frame.area, taken, kCell)};
    bool placed = false;
    for (const FreeRoom& room : rooms) {
      for (const Block& heading : headings) {
        if (placed) break;
        if (const auto at = room.Spot(heading.width, heading.height)) {
          furniture->Append(heading.drawing, at->x, at->y);
          sheet.band.push_back({at->x, at->y, at->x + heading.width, at->y + heading.height});
          placed = true;
        }
      }
    }
    if (!placed && layout.pages.size() > 1) {
      furniture->Label({frame.area.left, kPageMargin - 3}, lines[0] + ": " + lines[1], 2.5L);
    }
    sheet.title = lines[0] + ": " + lines[1];
    sheet.layers.insert(sheet.layers.begin(), {furniture, 0, 0, std::nullopt, {}});
    sheets.push_back(std::move(sheet));
  }
  return sheets;
}

Sheet CutterSheet(const Template& plan) {
  const Extended border = 10;
  Box drawn{};
  bool first = true;
  for (const Part& part : plan.parts) {
    const Box b = BoundsOf(part.drawing);
    const Box at{part.at.x, part.at.y, part.at.x + b.Width(), part.at.y + b.Height()};
    drawn = first ? at : Union(drawn, at);
    first = false;
  }
  const Extended dx = border - drawn.left, dy = border - drawn.top;
  const Block title = TitleBlock(plan.title);
  const Block calibration = CalibrationBlock(plan.inches);
  // The title block and the square in a band of their own below the parts.
  const Extended bandTop = border + drawn.Height() + kPartGap;
  const Extended bandWidth = title.width + kPartGap + calibration.width;
  Sheet sheet;
  sheet.width = std::max(drawn.Width(), bandWidth) + 2 * border;
  sheet.height = bandTop + std::max(title.height, calibration.height) + border;
  sheet.area = {border, border, border + drawn.Width(), border + drawn.Height()};
  sheet.band = {
      {border, bandTop, border + bandWidth, bandTop + std::max(title.height, calibration.height)}};
  auto furniture = std::make_shared<Drawing>();
  furniture->Append(title.drawing, border, bandTop);
  furniture->Append(calibration.drawing, border + title.width + kPartGap, bandTop);
  sheet.layers.push_back({furniture, 0, 0, std::nullopt, {}});
  for (const Part& part : plan.parts) {
    const Box b = BoundsOf(part.drawing);
    sheet.layers.push_back({std::make_shared<const Drawing>(part.drawing), part.at.x - b.left + dx,
                            part.at.y - b.top + dy, std::nullopt, part.name});
  }
  return sheet;
}

}  // namespace tarvone::templates
