#include "template/drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "entry/format_value.h"

namespace tarvone::templates {

namespace {

constexpr long double kDegree = std::numbers::pi_v<long double> / 180.0L;

// DejaVu Sans averages a little over half an em per character; 0.62 em keeps estimates
// on the safe side for digits and capitals.
constexpr long double kAdvancePerEm = 0.62L;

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
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::fabs(arc.toDeg - arc.fromDeg) / 2.0L)));
    Point previous = OnCircle(arc.centre, arc.radius, arc.fromDeg);
    visit(at, previous);
    for (int i = 1; i <= steps; ++i) {
      const long double deg = arc.fromDeg + (arc.toDeg - arc.fromDeg) * i / steps;
      const Point next = OnCircle(arc.centre, arc.radius, deg);
      visit(previous, next);
      previous = next;
    }
    at = previous;
  }
  if (path.closed) visit(at, path.start);
}

Box TextBounds(const Text& text) {
  const long double width = kAdvancePerEm * text.size * static_cast<long double>([&] {
                              // count characters, not UTF-8 bytes
                              std::size_t n = 0;
                              for (unsigned char c : text.text) n += (c & 0xC0) != 0x80;
                              return n;
                            }());
  long double start = 0;
  if (text.align == Align::Middle) start = -width / 2;
  if (text.align == Align::End) start = -width;
  // Along the baseline from start to start + width, from a descent below to an ascent above.
  const long double ascent = text.size * 0.8L, descent = text.size * 0.25L;
  const long double c = std::cos(text.rotateDeg * kDegree), s = std::sin(text.rotateDeg * kDegree);
  Box box{text.at.x, text.at.y, text.at.x, text.at.y};
  for (long double u : {start, start + width}) {
    for (long double v : {-ascent, descent}) {
      const Point p{text.at.x + u * c - v * s, text.at.y + u * s + v * c};
      box = Union(box, Box{p.x, p.y, p.x, p.y});
    }
  }
  return box;
}

}  // namespace

Box Union(const Box& a, const Box& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

Point OnCircle(Point centre, long double radius, long double deg) {
  return {centre.x + radius * std::cos(deg * kDegree), centre.y + radius * std::sin(deg * kDegree)};
}

void Drawing::Line(Point a, Point b, Stroke stroke) {
  Add(Path{a, {LineTo{b}}, false, stroke, {}});
}

void Drawing::Polyline(const std::vector<Point>& points, Stroke stroke, std::string id) {
  if (points.empty()) return;
  Path path{points.front(), {}, false, stroke, std::move(id)};
  for (std::size_t i = 1; i < points.size(); ++i) path.pieces.push_back(LineTo{points[i]});
  Add(std::move(path));
}

void Drawing::Label(Point at, std::string text, long double size, Align align,
                    long double rotateDeg, bool bold) {
  Add(Text{at, std::move(text), size, align, rotateDeg, bold});
}

void Drawing::Append(const Drawing& other, long double dx, long double dy, long double scale) {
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

Box BoundsOf(const Shape& shape) {
  if (const auto* path = std::get_if<Path>(&shape)) {
    Box box{path->start.x, path->start.y, path->start.x, path->start.y};
    ForEachSegment(*path, [&](Point, Point b) { box = Union(box, Box{b.x, b.y, b.x, b.y}); });
    return box.Grown(path->stroke.width / 2);
  }
  if (const auto* rect = std::get_if<Rect>(&shape)) return rect->box.Grown(rect->stroke.width / 2);
  return TextBounds(std::get<Text>(shape));
}

Box BoundsOf(const Drawing& drawing) {
  if (drawing.shapes.empty()) return {};
  Box box = BoundsOf(drawing.shapes.front());
  for (const Shape& shape : drawing.shapes) box = Union(box, BoundsOf(shape));
  return box;
}

std::vector<Box> InkBoxes(const Drawing& drawing, bool withConstruction) {
  const auto construction = [](const Stroke& stroke) { return stroke.ink == Ink::Grey; };
  std::vector<Box> boxes;
  const auto addSegment = [&](Point a, Point b, long double halfWidth) {
    const long double length = std::hypot(b.x - a.x, b.y - a.y);
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / 5.0L)));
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

std::string Mm(long double value) {
  return FixedPointText(value, 0, 1);
}

}  // namespace tarvone::templates
