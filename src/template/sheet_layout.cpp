#include "template/sheet_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>

#include "template/sheet_furniture.h"

namespace tarvone::templates {

namespace {

// Between parts on a page, and between a part and the title block.
constexpr Extended kPartGap = 8.0L;

std::vector<std::string> TitleLines(const Template& plan, bool tiled) {
  std::vector<std::string> title = plan.title;
  if (tiled) {
    title.push_back("tiled parts: pages overlap by 10 mm; trim the top");
    title.push_back("and left margins, lay each page over the ones above");
    title.push_back("and to its left, crosses on crosses, then tape");
  }
  return title;
}

Block CalibrationOf(const Template& plan) {
  return CalibrationBlock(plan.inches);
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
  }
  std::sort(candidates.begin(), candidates.end(),
            [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  for (const Point& p : candidates) {
    const Box place{p.x, p.y, p.x + width, p.y + height};
    if (place.right > area.right + 1e-9L || place.bottom > area.bottom + 1e-9L) continue;
    const Box kept = place.Grown(kPartGap - 1e-6L);
    if (std::none_of(taken.begin(), taken.end(), [&](const Box& b) { return b.Overlaps(kept); })) {
      return p;
    }
  }
  return std::nullopt;
}

// The band's depth into the page, the calibration block's size across it.
PageFrame FrameFor(const Template& plan, Paper paper, bool landscape, bool bandRight) {
  const Block block = CalibrationOf(plan);
  return FrameOf(paper, landscape, bandRight, bandRight ? block.width : block.height);
}

// The room in the band beside (or below) the calibration block.
Box SpareOf(const PageFrame& frame, const Block& calibration) {
  Box spare = frame.band;
  if (frame.bandRight) {
    spare.top += calibration.height + kBandGap;
  } else {
    spare.left += calibration.width + kBandGap;
  }
  return spare;
}

// The page heading's height, two lines at their full sizes.
Extended HeadingHeight() {
  return TextLines({"page", "x"}, 1000).height;
}

// Whether the first tile of the first grid can hold the title block at the top left of the
// area, clear of the part's ink: with the grid moved within its spare width and height,
// centred first, then to either side. Moves the grid there when it can.
bool RoomOnFirstTile(const Template& plan, PageLayout& layout) {
  TiledPart& tiled = layout.grids.front();
  const Drawing& part = plan.parts[tiled.part].drawing;
  const Box bounds = BoundsOf(part);
  const TileGrid centred = tiled.grid;
  const Box whole{centred.TileInDrawing(0, 0).left, centred.TileInDrawing(0, 0).top,
                  centred.TileInDrawing(centred.rows - 1, centred.columns - 1).right,
                  centred.TileInDrawing(centred.rows - 1, centred.columns - 1).bottom};
  const Extended spareX = whole.Width() - bounds.Width();
  const Extended spareY = whole.Height() - bounds.Height();
  const Box& area = layout.frame.area;
  const Box title = layout.title.Grown(kPartGap);
  for (Extended fx : {0.5L, 1.0L, 0.0L}) {
    for (Extended fy : {0.5L, 1.0L, 0.0L}) {
      TileGrid moved = centred;
      moved.origin = {bounds.left - spareX * fx, bounds.top - spareY * fy};
      const Box tile = moved.TileInDrawing(0, 0);
      const Extended dx = area.left - tile.left, dy = area.top - tile.top;
      const Box near{title.left - dx, title.top - dy, title.right - dx, title.bottom - dy};
      const std::vector<Box> ink = InkBoxes(ClippedTo(part, near));
      if (std::none_of(ink.begin(), ink.end(), [&](const Box& b) { return b.Overlaps(near); })) {
        tiled.grid = moved;
        return true;
      }
    }
  }
  return false;
}

// The parts packed on one frame, the title block in the band or (`titleInArea`) at the top
// left of the first page's area; no pages when the title block does not fit.
PageLayout PackOn(const Template& plan, const PageFrame& frame, bool titleInArea) {
  PageLayout layout;
  layout.frame = frame;
  const Box& area = frame.area;
  std::vector<int> whole;
  std::vector<Box> bounds;
  for (std::size_t i = 0; i < plan.parts.size(); ++i) {
    bounds.push_back(BoundsOf(plan.parts[i].drawing));
    const bool fits = bounds[i].Width() <= area.Width() && bounds[i].Height() <= area.Height();
    if (fits) {
      whole.push_back(static_cast<int>(i));
    } else {
      layout.grids.push_back(
          {static_cast<int>(i), TileOver(bounds[i], area.Width(), area.Height())});
    }
  }
  const Block title = TitleBlock(TitleLines(plan, !layout.grids.empty()));
  Box spare = SpareOf(frame, CalibrationOf(plan));
  spare.top += HeadingHeight() + kBandGap;
  std::vector<Box> onFirst;
  if (titleInArea) {
    if (title.width > area.Width() || title.height > area.Height()) return layout;
    layout.title = {area.left, area.top, area.left + title.width, area.top + title.height};
    onFirst.push_back(layout.title);
    layout.map = spare;
  } else {
    if (title.width > spare.Width() || title.height > spare.Height()) return layout;
    layout.title = {spare.left, spare.top, spare.left + title.width, spare.top + title.height};
    // The map beside the title block, or below it.
    const Box beside{layout.title.right + kBandGap, spare.top, spare.right, spare.bottom};
    const Box below{spare.left, layout.title.bottom + kBandGap, spare.right, spare.bottom};
    layout.map = beside.Width() >= 40 ? beside : below;
  }
  // Every order of the whole parts (there are a few), each to the first page with room:
  // the order that needs the fewest pages.
  std::vector<PageContent> best;
  std::sort(whole.begin(), whole.end());
  do {
    std::vector<PageContent> pages(1);
    std::vector<std::vector<Box>> taken{onFirst};
    for (int i : whole) {
      const Extended w = bounds[i].Width(), h = bounds[i].Height();
      std::size_t p = 0;
      std::optional<Point> at;
      for (; p < pages.size() && !(at = SpotFor(taken[p], area, w, h)); ++p) {
      }
      if (p == pages.size()) {
        pages.emplace_back();
        taken.emplace_back();
        at = Point{area.left, area.top};
      }
      pages[p].whole.push_back({i, *at});
      taken[p].push_back({at->x, at->y, at->x + w, at->y + h});
    }
    if (best.empty() || pages.size() < best.size()) best = std::move(pages);
  } while (std::next_permutation(whole.begin(), whole.end()));
  layout.pages = std::move(best);
  const bool severalPages = layout.pages.size() > 1 || !layout.grids.empty();
  // A first page with no whole part on it is the first tile's: with the title block in the
  // band, or where the first tile has room for it in the area; the tiles then come first.
  std::vector<PageContent> tiles;
  const bool onTile = layout.pages.front().whole.empty() && !layout.grids.empty() &&
                      (!titleInArea || RoomOnFirstTile(plan, layout));
  if (onTile) layout.pages.erase(layout.pages.begin());
  if (!titleInArea && severalPages && (layout.map.Width() < 40 || layout.map.Height() < 30)) {
    return {};  // no room for the map
  }
  for (std::size_t g = 0; g < layout.grids.size(); ++g) {
    const TileGrid& grid = layout.grids[g].grid;
    for (int r = 0; r < grid.rows; ++r) {
      for (int c = 0; c < grid.columns; ++c) {
        PageContent tile;
        tile.grid = static_cast<int>(g);
        tile.row = r;
        tile.column = c;
        tiles.push_back(tile);
      }
    }
  }
  layout.pages.insert(onTile ? layout.pages.begin() : layout.pages.end(), tiles.begin(),
                      tiles.end());
  return layout;
}

std::string PageHeading(const Template& plan, const PageLayout& layout, std::size_t index) {
  const PageContent& page = layout.pages[index];
  if (page.grid >= 0) {
    return plan.parts[layout.grids[page.grid].part].name + ", row " + std::to_string(page.row + 1) +
           ", column " + std::to_string(page.column + 1);
  }
  if (page.whole.empty()) return "the title and the map";
  std::string names;
  for (const PlacedPart& placed : page.whole) {
    if (!names.empty()) names += ", ";
    names += plan.parts[placed.part].name;
  }
  return names;
}

// Where neighbouring tiles of a grid are laid over each other: a cross in the middle of
// each overlap near both ends of the shared edge, and where four tiles meet; each where it
// meets none of the part's ink (else none of its text), so that it covers nothing.
std::vector<Point> CrossesOf(const Drawing& part, const TileGrid& grid) {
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
  const auto inkOn = [&](const Box& strip, std::vector<Box>& ink, std::vector<Box>& text) {
    const Drawing near = ClippedTo(part, strip.Grown(kCrossArm + 1));
    ink = InkBoxes(near);
    text.clear();
    for (const Shape& shape : near.shapes) {
      if (std::holds_alternative<Text>(shape)) text.push_back(BoundsOf(shape));
    }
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
      const Box tile = grid.TileInDrawing(r, c);
      const bool right = c + 1 < grid.columns, below = r + 1 < grid.rows;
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
      if (right && below) {
        const Point corner{tile.right - half, tile.bottom - half};
        std::vector<Box> ink, text;
        inkOn(Box{corner.x, corner.y, corner.x, corner.y}, ink, text);
        if (freeOf(text, corner)) crosses.push_back(corner);
      }
    }
  }
  return crosses;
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
  std::optional<PageLayout> best;
  for (const auto& [landscape, bandRight] : {std::pair{false, false}, std::pair{true, true},
                                             std::pair{false, true}, std::pair{true, false}}) {
    for (bool titleInArea : {false, true}) {
      PageLayout layout = PackOn(plan, FrameFor(plan, paper, landscape, bandRight), titleInArea);
      if (layout.pages.empty()) continue;
      if (!best || layout.pages.size() < best->pages.size()) best = std::move(layout);
    }
  }
  if (!best) {
    // No frame holds the title block: the first, the title running over.
    best = PackOn(plan, FrameFor(plan, paper, false, false), true);
    best->pages.resize(std::max<std::size_t>(best->pages.size(), 1));
  }
  return *best;
}

std::vector<Sheet> PrintedPages(const Template& plan, Paper paper) {
  const PageLayout layout = LayOut(plan, paper);
  const PageFrame& frame = layout.frame;
  const Block calibration = CalibrationOf(plan);
  const Box spare = SpareOf(frame, calibration);
  std::vector<std::shared_ptr<const Drawing>> parts;
  for (const Part& part : plan.parts)
    parts.push_back(std::make_shared<const Drawing>(part.drawing));
  std::vector<std::vector<Point>> crosses;
  for (const TiledPart& tiled : layout.grids) {
    crosses.push_back(CrossesOf(plan.parts[tiled.part].drawing, tiled.grid));
  }
  const std::string of = " of " + std::to_string(layout.pages.size());
  std::vector<Sheet> sheets;
  for (std::size_t p = 0; p < layout.pages.size(); ++p) {
    const PageContent& page = layout.pages[p];
    Sheet sheet{frame.width, frame.height, {}, frame.area, {frame.band}, {}};
    auto furniture = std::make_shared<Drawing>();
    furniture->Append(calibration.drawing, frame.band.left, frame.band.top);
    const Block heading = TextLines(
        {"page " + std::to_string(p + 1) + of, PageHeading(plan, layout, p)}, spare.Width());
    furniture->Append(heading.drawing, spare.left, spare.top);
    if (p == 0) {
      const Block title = TitleBlock(TitleLines(plan, !layout.grids.empty()));
      furniture->Append(title.drawing, layout.title.left, layout.title.top);
      if (!frame.band.Overlaps(layout.title)) sheet.band.push_back(layout.title);
      if (layout.pages.size() > 1) {
        const Block map = AssemblyMap(plan, layout, layout.map.Width(), layout.map.Height());
        furniture->Append(map.drawing, layout.map.left, layout.map.top);
      }
    }
    if (page.grid >= 0) {
      const TiledPart& tiled = layout.grids[page.grid];
      const Box tile = tiled.grid.TileInDrawing(page.row, page.column);
      const Extended dx = frame.area.left - tile.left, dy = frame.area.top - tile.top;
      for (const Point& cross : crosses[page.grid]) {
        if (!tile.Grown(-kCrossArm).Overlaps({cross.x, cross.y, cross.x, cross.y})) continue;
        AddCropCross(*furniture, {cross.x + dx, cross.y + dy});
      }
      sheet.layers.push_back(
          {std::make_shared<const Drawing>(ClippedTo(plan.parts[tiled.part].drawing, tile)), dx, dy,
           frame.area, plan.parts[tiled.part].name});
    }
    for (const PlacedPart& placed : page.whole) {
      const Box b = BoundsOf(*parts[placed.part]);
      sheet.layers.push_back({parts[placed.part], placed.at.x - b.left, placed.at.y - b.top,
                              std::nullopt, plan.parts[placed.part].name});
    }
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
  const Block calibration = CalibrationOf(plan);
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
