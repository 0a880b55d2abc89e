#include "template/view_sheet.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "number_text/fixed_text.h"
#include "number_text/inch_text.h"

namespace tarvone::templates {

namespace {

// A label keeps this much clear of lines, and a word's space from other labels.
constexpr Extended kClearance = 0.8L;
constexpr Extended kTextClearance = 2.0L;
constexpr Extended kMargin = 6;
constexpr Extended kHeadingSize = 5.5L;
constexpr Extended kKeySize = 4.5L;
// Between the baselines of a label's lines, as a multiple of its size.
constexpr Extended kLineSpacing = 1.2L;
// A closed circle no larger than this marks a point.
constexpr Extended kSmallCircle = 2.0L;

// Labels on a view are level: their quad is a box.
Box BoxOf(const Text& text) {
  const Quad quad = TextQuad(text);
  Box b{quad.corner[0].x, quad.corner[0].y, quad.corner[0].x, quad.corner[0].y};
  for (const Point& p : quad.corner) b = Union(b, {p.x, p.y, p.x, p.y});
  return b;
}

Quad QuadOf(const Box& b) {
  return {{{b.left, b.bottom}, {b.right, b.bottom}, {b.right, b.top}, {b.left, b.top}}};
}

// What is drawn so far, as a label is placed: the lines' pieces with their bounds, and the
// other labels' boxes.
struct Drawn {
  std::vector<std::pair<Point, Point>> segments;
  std::vector<Box> bounds;  // of each segment
  std::vector<Box> texts;

  explicit Drawn(const Drawing& drawing) {
    for (const Shape& shape : drawing.shapes) {
      if (const auto* text = std::get_if<Text>(&shape)) {
        texts.push_back(BoxOf(*text));
        continue;
      }
      // A small circle (a point's mark) counts as the square about it: 4 sides, not 180.
      const auto* path = std::get_if<Path>(&shape);
      const ArcTo* circle = path != nullptr && path->closed && path->pieces.size() == 1
                                ? std::get_if<ArcTo>(&path->pieces.front())
                                : nullptr;
      if (circle != nullptr && circle->radius <= kSmallCircle) {
        const Box b =
            Box{circle->centre.x, circle->centre.y, circle->centre.x, circle->centre.y}.Grown(
                circle->radius);
        const Point corners[4] = {
            {b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
        for (int i = 0; i < 4; ++i) Add(corners[i], corners[(i + 1) % 4]);
        continue;
      }
      for (const auto& [a, b] : SegmentsOf(shape)) Add(a, b);
    }
  }

  void Add(Point a, Point b) {
    segments.emplace_back(a, b);
    bounds.push_back(
        {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
  }

  // Whether a label's box keeps clear.
  bool Clear(const Box& box) const {
    const Box spaced = box.Grown(kTextClearance);
    for (const Box& other : texts) {
      if (spaced.Overlaps(other)) return false;
    }
    const Box near = box.Grown(kClearance);
    const Quad quad = QuadOf(near);
    for (std::size_t i = 0; i < segments.size(); ++i) {
      const Box& b = bounds[i];
      // Touching counts, as it does for a level or upright line.
      if (b.left > near.right || near.left > b.right || b.top > near.bottom ||
          near.top > b.bottom) {
        continue;
      }
      if (SegmentMeetsQuad(segments[i].first, segments[i].second, quad)) return false;
    }
    return true;
  }
};

}  // namespace

std::string AngleText(Extended deg) {
  return FixedText(deg, 0, 1, Ties::AwayFromZero) + "\u00b0";
}

std::string LabelLength(const std::string& name, Extended mm, bool inches) {
  std::string text = name + " " + Mm(mm) + " mm";
  if (inches) text += "\n(" + SixteenthsText(mm) + " in)";
  return text;
}

bool PlaceLabel(Drawing& drawing, Point anchor, const std::string& text,
                std::optional<Extended> towardsDeg, Extended size) {
  std::vector<std::string> lines;
  for (std::size_t from = 0;;) {
    const std::size_t end = text.find('\n', from);
    lines.push_back(text.substr(from, end == std::string::npos ? end : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  // The block's size, from its lines' boxes about the origin.
  std::vector<Box> boxes;
  Extended width = 0;
  for (const std::string& line : lines) {
    boxes.push_back(BoxOf({{0, 0}, line, size, Align::Middle}));
    width = std::max(width, boxes.back().Width());
  }
  const Extended ascent = size * 0.8L, descent = size * 0.25L;
  const Extended step = size * kLineSpacing;
  const Extended height = ascent + descent + step * static_cast<Extended>(lines.size() - 1);
  // Each spot: the block beside the anchor that way, its near side r away; its lines'
  // baselines.
  const auto spot = [&](Extended r, Point way) {
    const Point centre{anchor.x + way.x * (r + width / 2), anchor.y + way.y * (r + height / 2)};
    std::vector<Point> at;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      at.push_back({centre.x, centre.y - height / 2 + ascent + step * static_cast<Extended>(i)});
    }
    return at;
  };
  const Drawn ink(drawing);
  const auto clear = [&](const std::vector<Point>& at) {
    for (std::size_t i = 0; i < at.size(); ++i) {
      const Box& b = boxes[i];
      if (!ink.Clear(b.Moved(at[i].x, at[i].y))) {
        return false;
      }
    }
    return true;
  };
  const auto add = [&](const std::vector<Point>& at) {
    for (std::size_t i = 0; i < at.size(); ++i) drawing.Label(at[i], lines[i], size, Align::Middle);
  };
  // Right, left, above, below, the corners, then between them.
  static const Extended kWays[] = {0,     180,   270,   90,    315,  225,   45,   135,
                                   337.5, 202.5, 292.5, 247.5, 22.5, 157.5, 67.5, 112.5};
  std::vector<Extended> ways(std::begin(kWays), std::end(kWays));
  std::vector<Extended> near;  // the ways of `towardsDeg`, nearest first
  if (towardsDeg) {
    // How far apart two ways are, round the circle either way.
    const auto off = [&](Extended deg) {
      const Extended m = Fmod(Fabs(deg - *towardsDeg), 360);
      return std::min<Extended>(m, 360 - m);
    };
    for (Extended deg : ways) {
      if (off(deg) <= 67.5L) near.push_back(deg);
    }
    std::stable_sort(near.begin(), near.end(),
                     [&](Extended a, Extended b) { return off(a) < off(b); });
  }
  static const Extended kRadii[] = {1.5L, 3, 4.5L, 6, 8, 10, 12.5L, 15, 18, 21, 25, 30, 36, 43};
  // The nearest spot, that way first at each distance, then any way: a label beside its
  // arc beats one on a line.
  const auto wayOf = [](Extended deg) { return OnCircle({0, 0}, 1, deg); };
  std::vector<Point> nearWays, allWays;
  for (Extended deg : near) nearWays.push_back(wayOf(deg));
  for (Extended deg : ways) allWays.push_back(wayOf(deg));
  for (Extended r : kRadii) {
    for (const std::vector<Point>* pass : {&nearWays, &allWays}) {
      for (const Point& way : *pass) {
        const std::vector<Point> at = spot(r, way);
        if (clear(at)) {
          add(at);
          return true;
        }
      }
    }
  }
  add(spot(kRadii[0], wayOf(towardsDeg.value_or(0))));
  return false;
}

void Dot(Drawing& drawing, Point centre, Extended radius, const std::string& id) {
  Path circle{{centre.x + radius, centre.y}, {ArcTo{centre, radius, 0, 360}}, true, {0.25L}, id};
  drawing.Add(std::move(circle));
}

void Arc(Drawing& drawing, Point centre, Extended radius, Extended fromDeg, Extended toDeg,
         Stroke stroke) {
  // In steps of at most 2 degrees, as a polyline: smooth at the views' radii.
  const int steps = std::max(1, static_cast<int>(Ceil(Fabs(toDeg - fromDeg) / 2)));
  std::vector<Point> points;
  for (int i = 0; i <= steps; ++i) {
    points.push_back(OnCircle(centre, radius, fromDeg + (toDeg - fromDeg) * i / steps));
  }
  drawing.Polyline(points, stroke);
}

void Arrow(Drawing& drawing, Point from, Point to, Stroke stroke) {
  drawing.Line(from, to, stroke);
  const Extended length = Distance(from, to);
  if (length <= 0) return;
  const Point along{(to.x - from.x) / length, (to.y - from.y) / length};
  const Extended head = 2.2L, half = 0.9L;
  const Point base{to.x - along.x * head, to.y - along.y * head};
  drawing.Polyline({{base.x - along.y * half, base.y + along.x * half},
                    to,
                    {base.x + along.y * half, base.y - along.x * half}},
                   {stroke.width, stroke.ink, false});
}

void DimensionLine(Drawing& drawing, Point a, Point b, Stroke stroke) {
  const Point middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
  Arrow(drawing, middle, a, stroke);
  Arrow(drawing, middle, b, stroke);
}

Sheet ViewSheet(const Drawing& drawing, const std::string& heading,
                const std::vector<std::string>& key, const std::string& title) {
  const Box drawn = BoundsOf(drawing);
  auto whole = std::make_shared<Drawing>();
  const Extended top = kMargin + kHeadingSize + 4;
  whole->Append(drawing, kMargin - drawn.left, top - drawn.top);
  whole->Label({kMargin, kMargin + kHeadingSize * 0.8L}, heading, kHeadingSize, Align::Start, 0,
               true);
  Extended y = top + drawn.Height() + 3;
  for (const std::string& line : key)
    whole->Label({kMargin, y += kKeySize * 1.45L}, line, kKeySize);
  Sheet sheet;
  const Box all = BoundsOf(*whole);
  sheet.width = std::max(all.right, drawn.Width() + kMargin) + kMargin;
  sheet.height = all.bottom + kMargin;
  sheet.area = {kMargin, top, kMargin + drawn.Width(), top + drawn.Height()};
  sheet.title = title;
  sheet.layers.push_back({whole, 0, 0, std::nullopt, "view"});
  return sheet;
}

}  // namespace tarvone::templates
