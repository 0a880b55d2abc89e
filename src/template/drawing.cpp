#include "template/drawing.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "number_text/fixed_text.h"
#include "number_text/inch_text.h"
#include "numeric/extended_math.h"

namespace tarvone::templates {

namespace {

constexpr Extended kDegree = kPiExtended / 180.0L;

// DejaVu Sans averages a little over half an em per character; 0.62 em keeps estimates
// on the safe side for digits and capitals. Its bold is wider: "100 mm x 100 mm" takes
// 0.67 em a character.
constexpr Extended kAdvancePerEm = 0.62L;
constexpr Extended kBoldAdvancePerEm = 0.72L;
// How far a text reaches above and below its baseline, as a fraction of its size.
constexpr Extended kAscentPerEm = 0.8L, kDescentPerEm = 0.25L;

// The cosines and sines (as x, y) of the angles an arc from `from` to `to` degrees is
// followed through in steps of at most 2 degrees: its start, then each step's end. The
// same arcs are followed again and again (bounds, ink and clipping, on every tile; every
// crop cross is the same circle), so the last few arcs' are kept, each found by its two
// angles exactly (their signs too), and every point is the one OnCircle gives.
std::shared_ptr<const std::vector<Point>> ArcTurns(Extended from, Extended to) {
  struct Kept {
    Extended from, to;
    std::shared_ptr<const std::vector<Point>> turns;
  };
  constexpr std::size_t kArcsKept = 32;
  thread_local std::vector<Kept> kept;
  thread_local std::size_t next = 0;
  const auto same = [](Extended a, Extended b) { return a == b && SignBit(a) == SignBit(b); };
  for (const Kept& k : kept) {
    if (same(k.from, from) && same(k.to, to)) return k.turns;
  }
  const int steps = std::max(1, static_cast<int>(Ceil(Fabs(to - from) / 2.0L)));
  auto turns = std::make_shared<std::vector<Point>>();
  turns->reserve(static_cast<std::size_t>(steps) + 1);
  turns->push_back({Cos(from * kDegree), Sin(from * kDegree)});
  for (int i = 1; i <= steps; ++i) {
    const Extended deg = from + (to - from) * i / steps;
    turns->push_back({Cos(deg * kDegree), Sin(deg * kDegree)});
  }
  if (kept.size() < kArcsKept) {
    kept.push_back({from, to, turns});
  } else {
    kept[next] = {from, to, turns};
    next = (next + 1) % kArcsKept;
  }
  return turns;
}

// The cosine and sine (as x, y) of a text's turn: a drawing's texts turn by a few angles
// (none, a quarter either way), each text's box is found many times, so the last few
// angles' are kept, as ArcTurns keeps an arc's.
Point TurnOf(Extended deg) {
  constexpr std::size_t kTurnsKept = 8;
  thread_local std::vector<std::pair<Extended, Point>> kept;
  thread_local std::size_t next = 0;
  for (const auto& [angle, turn] : kept) {
    if (angle == deg && SignBit(angle) == SignBit(deg)) return turn;
  }
  const Point turn{Cos(deg * kDegree), Sin(deg * kDegree)};
  if (kept.size() < kTurnsKept) {
    kept.push_back({deg, turn});
  } else {
    kept[next] = {deg, turn};
    next = (next + 1) % kTurnsKept;
  }
  return turn;
}

// Arcs are followed in steps of at most 2 degrees when bounds or crossings are needed.
template <typename Visit>
void ForEachSegment(const Path& path, Visit visit) {
  Point at = path.start;
  for (const PathPiece& piece : path.pieces) {
    if (const auto* line = std::get_if<LineTo>(&piece)) {
      visit(at, line->to);
      at = line->to;
      continue;
    }
    const auto& arc = std::get<ArcTo>(piece);
    const auto turns = ArcTurns(arc.fromDeg, arc.toDeg);
    const auto on = [&](const Point& turn) {  // as OnCircle(arc.centre, arc.radius, deg)
      return Point{arc.centre.x + arc.radius * turn.x, arc.centre.y + arc.radius * turn.y};
    };
    Point previous = on(turns->front());
    visit(at, previous);
    for (std::size_t i = 1; i < turns->size(); ++i) {
      const Point next = on((*turns)[i]);
      visit(previous, next);
      previous = next;
    }
    at = previous;
  }
  if (path.closed) visit(at, path.start);
}

Box QuadBounds(const Quad& quad) {
  // Seeded with a corner, so that no point outside the quad can stretch the box.
  Box box{quad.corner[0].x, quad.corner[0].y, quad.corner[0].x, quad.corner[0].y};
  for (const Point& p : quad.corner) box = Union(box, Box{p.x, p.y, p.x, p.y});
  return box;
}

Box TextBounds(const Text& text) {
  return QuadBounds(TextQuad(text));
}

// The extent of the corners along an axis.
std::pair<Extended, Extended> Projected(const Point* points, int count, Point axis) {
  // Needs at least one point. The axis is not of unit length, so the values only compare with
  // others taken along the same axis.
  Extended low = points[0].x * axis.x + points[0].y * axis.y, high = low;
  for (int i = 1; i < count; ++i) {
    const Extended v = points[i].x * axis.x + points[i].y * axis.y;
    low = std::min(low, v);
    high = std::max(high, v);
  }
  return {low, high};
}

// Convex outlines meet unless some edge's normal separates them.
bool ConvexMeet(const Point* a, int na, const Point* b, int nb) {
  for (const auto& [points, count] : {std::pair{a, na}, std::pair{b, nb}}) {
    for (int i = 0; i < count; ++i) {
      const Point p = points[i], q = points[(i + 1) % count];
      const Point axis{q.y - p.y, p.x - q.x};
      // An edge of no length has no normal and would separate nothing. Empty text gives such
      // edges, and so does a segment whose ends coincide.
      if (axis.x == 0 && axis.y == 0) continue;
      const auto [lowA, highA] = Projected(a, na, axis);
      const auto [lowB, highB] = Projected(b, nb, axis);
      // Outlines that just touch count as meeting. Spans of 0 to 10 and 12 to 20 on one axis are
      // enough to prove a gap, whatever the other axes say.
      if (highA < lowB || highB < lowA) return false;
    }
  }
  return true;
}

void AddPathPieces(Drawing& onto, const Path& path, std::size_t first, std::size_t last,
                   Point start) {
  // Takes the pieces from first up to but not including last. A piece stores only where it ends,
  // so the caller must give the point at which the first one begins. Runs cut from one path all
  // carry its id.
  Path run{start, {}, false, path.stroke, path.id};
  run.pieces.assign(path.pieces.begin() + static_cast<std::ptrdiff_t>(first),
                    path.pieces.begin() + static_cast<std::ptrdiff_t>(last));
  onto.Add(std::move(run));
}

}  // namespace

Quad TextQuad(const Text& text) {
  // count characters, not UTF-8 bytes
  std::size_t characters = 0;
  for (unsigned char c : text.text) characters += (c & 0xC0) != 0x80;
  const Extended width = (text.bold ? kBoldAdvancePerEm : kAdvancePerEm) * text.size *
                         static_cast<Extended>(characters);
  Extended start = 0;
  if (text.align == Align::Middle) start = -width / 2;
  if (text.align == Align::End) start = -width;
  // Along the baseline from start to start + width, from a descent below to an ascent above.
  const Extended ascent = text.size * kAscentPerEm, descent = text.size * kDescentPerEm;
  const Point turn = TurnOf(text.rotateDeg);
  const Extended c = turn.x, s = turn.y;
  const auto at = [&](Extended u, Extended v) {
    return Point{text.at.x + u * c - v * s, text.at.y + u * s + v * c};
  };
  return {{at(start, descent), at(start + width, descent), at(start + width, -ascent),
           at(start, -ascent)}};
}

bool QuadsMeet(const Quad& a, const Quad& b) {
  return ConvexMeet(a.corner, 4, b.corner, 4);
}

bool SegmentMeetsQuad(Point a, Point b, const Quad& quad) {
  const Point segment[2] = {a, b};
  return ConvexMeet(segment, 2, quad.corner, 4);
}

// Lines only: text gives none, and neither does a rectangle without an outline, even a filled one.
std::vector<std::pair<Point, Point>> SegmentsOf(const Shape& shape) {
  std::vector<std::pair<Point, Point>> segments;
  if (const auto* path = std::get_if<Path>(&shape)) {
    ForEachSegment(*path, [&](Point a, Point b) { segments.emplace_back(a, b); });
  } else if (const auto* rect = std::get_if<Rect>(&shape); rect != nullptr && rect->outlined) {
    const Box& r = rect->box;
    const Point corners[4] = {
        {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    for (int i = 0; i < 4; ++i) segments.emplace_back(corners[i], corners[(i + 1) % 4]);
  }
  return segments;
}

Drawing ClippedTo(const Drawing& drawing, const Box& box) {
  Drawing clipped;
  for (const Shape& shape : drawing.shapes) {
    const auto* path = std::get_if<Path>(&shape);
    // These are kept or dropped whole. Cutting a dashed path would restart its dashes at each cut,
    // and a path of one piece has nothing to split.
    if (path == nullptr || path->stroke.dashed || path->pieces.size() < 2) {
      if (BoundsOf(shape).Overlaps(box)) clipped.Add(shape);
      continue;
    }
    // Runs of consecutive pieces that meet the box, each its own open path.
    const Box near = box.Grown(path->stroke.width);
    // Pieces are kept entire, not cut at the edge, so the result may reach outside the box. If
    // pieces 0, 1 and 3 of four meet it, the runs are 0 to 1 and 3 alone.
    Point at = path->start;
    std::size_t runFrom = 0;
    Point runStart = at;
    bool inRun = false;
    for (std::size_t i = 0; i < path->pieces.size(); ++i) {
      Point end;
      Box b;
      if (const auto* line = std::get_if<LineTo>(&path->pieces[i])) {
        end = line->to;
        b = {std::min(at.x, end.x), std::min(at.y, end.y), std::max(at.x, end.x),
             std::max(at.y, end.y)};
      } else {
        const auto& arc = std::get<ArcTo>(path->pieces[i]);
        end = OnCircle(arc.centre, arc.radius, arc.toDeg);
        // Starting from `at` takes in the join to the arc's start as well as the arc.
        b = BoundsOf(Path{at, {arc}, false, path->stroke, {}});
      }
      // Touching counts: a piece that ends on the box's edge is drawn up to it.
      const bool meets = b.left <= near.right && near.left <= b.right && b.top <= near.bottom &&
                         near.top <= b.bottom;
      if (meets && !inRun) {
        runFrom = i;
        runStart = at;
        inRun = true;
      } else if (!meets && inRun) {
        AddPathPieces(clipped, *path, runFrom, i, runStart);
        inRun = false;
      }
      at = end;
    }
    // A run that began at piece 0 and is still open was never broken; any later run starts above
    // 0.
    if (inRun && runFrom == 0) {
      clipped.Add(shape);  // the whole path, closed as it was
    } else if (inRun) {
      AddPathPieces(clipped, *path, runFrom, path->pieces.size(), runStart);
      // The edge that closes a path is not among its pieces and the runs are open, so it has to be
      // tested and added by itself.
      if (path->closed) {
        Path closing{at, {LineTo{path->start}}, false, path->stroke, {}};
        if (BoundsOf(closing).Overlaps(near)) clipped.Add(std::move(closing));
      }
    } else if (path->closed) {
      Path closing{at, {LineTo{path->start}}, false, path->stroke, {}};
      if (BoundsOf(closing).Overlaps(near)) clipped.Add(std::move(closing));
    }
  }
  return clipped;
}

Box Union(const Box& a, const Box& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

Extended Distance(Point a, Point b) {
  const Extended dx = b.x - a.x, dy = b.y - a.y;
  return Sqrt(dx * dx + dy * dy);
}

Point OnCircle(Point centre, Extended radius, Extended deg) {
  return {centre.x + radius * Cos(deg * kDegree), centre.y + radius * Sin(deg * kDegree)};
}

void Drawing::Line(Point a, Point b, Stroke stroke) {
  Add(Path{a, {LineTo{b}}, false, stroke, {}});
}

void Drawing::Polyline(const std::vector<Point>& points, Stroke stroke, std::string id) {
  // No points add nothing. The path stays open, so a closed outline has to repeat its first point.
  if (points.empty()) return;
  Path path{points.front(), {}, false, stroke, std::move(id)};
  for (std::size_t i = 1; i < points.size(); ++i) path.pieces.push_back(LineTo{points[i]});
  Add(std::move(path));
}

void Drawing::Label(Point at, std::string text, Extended size, Align align, Extended rotateDeg,
                    bool bold) {
  Add(Text{at, std::move(text), size, align, rotateDeg, bold});
}

void Drawing::Append(const Drawing& other, Extended dx, Extended dy, Extended scale) {
  // Scaled about the origin, then shifted: x = 10 at scale 2 with dx = 5 lands on 25. Stroke
  // widths are left alone, so lines keep their weight. The scale should be positive, or boxes
  // would turn inside out and radii negative.
  const auto move = [&](Point p) { return Point{p.x * scale + dx, p.y * scale + dy}; };
  for (Shape shape : other.shapes) {
    if (auto* path = std::get_if<Path>(&shape)) {
      path->start = move(path->start);
      for (PathPiece& piece : path->pieces) {
        if (auto* line = std::get_if<LineTo>(&piece)) {
          line->to = move(line->to);
        } else {
          auto& arc = std::get<ArcTo>(piece);
          arc.centre = move(arc.centre);
          arc.radius *= scale;
        }
      }
    } else if (auto* rect = std::get_if<Rect>(&shape)) {
      const Point a = move({rect->box.left, rect->box.top});
      const Point b = move({rect->box.right, rect->box.bottom});
      rect->box = {a.x, a.y, b.x, b.y};
    } else {
      auto& text = std::get<Text>(shape);
      text.at = move(text.at);
      text.size *= scale;
    }
    Add(std::move(shape));
  }
}

Drawing Turned(const Drawing& drawing, bool clockwise) {
  const Extended turn = clockwise ? 90 : -90;
  const auto move = [&](Point p) { return clockwise ? Point{-p.y, p.x} : Point{p.y, -p.x}; };
  Drawing turned;
  for (Shape shape : drawing.shapes) {
    if (auto* path = std::get_if<Path>(&shape)) {
      path->start = move(path->start);
      for (PathPiece& piece : path->pieces) {
        if (auto* line = std::get_if<LineTo>(&piece)) {
          line->to = move(line->to);
        } else {
          auto& arc = std::get<ArcTo>(piece);
          arc.centre = move(arc.centre);
          arc.fromDeg += turn;
          arc.toDeg += turn;
        }
      }
    } else if (auto* rect = std::get_if<Rect>(&shape)) {
      const Point a = move({rect->box.left, rect->box.top});
      const Point b = move({rect->box.right, rect->box.bottom});
      rect->box = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    } else {
      auto& text = std::get<Text>(shape);
      text.at = move(text.at);
      text.rotateDeg += turn;
      if (text.rotateDeg > 180) text.rotateDeg -= 360;
      if (text.rotateDeg <= -180) text.rotateDeg += 360;
      if (Fabs(text.rotateDeg - 180) < 1e-9L) {
        // Upright over the box it would fill upside down: its baseline moved down by the
        // ascent less the descent, its alignment mirrored.
        text.rotateDeg = 0;
        text.at.y += text.size * (kAscentPerEm - kDescentPerEm);
        if (text.align != Align::Middle) {
          text.align = text.align == Align::Start ? Align::End : Align::Start;
        }
      }
    }
    turned.Add(std::move(shape));
  }
  return turned;
}

Box BoundsOf(const Shape& shape) {
  if (const auto* path = std::get_if<Path>(&shape)) {
    Box box{path->start.x, path->start.y, path->start.x, path->start.y};
    ForEachSegment(*path, [&](Point, Point b) { box = Union(box, Box{b.x, b.y, b.x, b.y}); });
    // A stroke is centred on its line, so half its width lies outside.
    return box.Grown(path->stroke.width / 2);
  }
  if (const auto* rect = std::get_if<Rect>(&shape)) return rect->box.Grown(rect->stroke.width / 2);
  return TextBounds(std::get<Text>(shape));
}

Box BoundsOf(const Drawing& drawing) {
  // An empty drawing has no first shape to start from and gives a default Box.
  if (drawing.shapes.empty()) return {};
  Box box = BoundsOf(drawing.shapes.front());
  for (const Shape& shape : drawing.shapes) box = Union(box, BoundsOf(shape));
  return box;
}

std::vector<Box> InkBoxes(const Drawing& drawing, bool withConstruction) {
  const auto construction = [](const Stroke& stroke) { return stroke.ink == Ink::Grey; };
  std::vector<Box> boxes;
  const auto addSegment = [&](Point a, Point b, Extended halfWidth) {
    const Extended dx = b.x - a.x, dy = b.y - a.y;
    if (dx * dx + dy * dy <= 25) {
      // Within 5 mm (a curve's steps, most lines of a drawing): one box, from a to a + (b - a),
      // as the sums below find its corners for a single piece, without a root or a quotient.
      const Point q{a.x + dx, a.y + dy};
      boxes.push_back(
          Box{std::min(a.x, q.x), std::min(a.y, q.y), std::max(a.x, q.x), std::max(a.y, q.y)}.Grown(
              halfWidth));
      return;
    }
    const Extended length = Distance(a, b);
    const int pieces = std::max(1, static_cast<int>(Ceil(length / 5.0L)));
    for (int i = 0; i < pieces; ++i) {
      const Point p{a.x + (b.x - a.x) * i / pieces, a.y + (b.y - a.y) * i / pieces};
      const Point q{a.x + (b.x - a.x) * (i + 1) / pieces, a.y + (b.y - a.y) * (i + 1) / pieces};
      boxes.push_back(
          Box{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)}.Grown(
              halfWidth));
    }
  };
  for (const Shape& shape : drawing.shapes) {
    if (const auto* path = std::get_if<Path>(&shape)) {
      if (!withConstruction && construction(path->stroke)) continue;
      ForEachSegment(*path, [&](Point a, Point b) { addSegment(a, b, path->stroke.width / 2); });
    } else if (const auto* rect = std::get_if<Rect>(&shape)) {
      if (!withConstruction && !rect->filled && construction(rect->stroke)) continue;
      const Box& r = rect->box;
      if (rect->filled) {
        boxes.push_back(r);
        continue;
      }
      const Point corners[4] = {
          {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
      for (int i = 0; i < 4; ++i)
        addSegment(corners[i], corners[(i + 1) % 4], rect->stroke.width / 2);
    } else {
      boxes.push_back(TextBounds(std::get<Text>(shape)));
    }
  }
  return boxes;
}

std::string Mm(Extended value) {
  return FixedText(value, 0, 1, Ties::AwayFromZero);
}

// The value is in millimetres in both cases; SixteenthsText is handed the same number for the
// inches.
std::string Length(Extended mm, bool inches) {
  std::string text = Mm(mm) + " mm";
  if (inches) text += " (" + SixteenthsText(mm) + " in)";
  return text;
}

}  // namespace tarvone::templates
