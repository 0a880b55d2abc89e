#include "template/view_sheet.h"

#include <cmath>
#include <memory>

namespace tarvone::templates {

namespace {

// A label keeps this much clear of lines and of other labels.
constexpr long double kClearance = 0.8L;
constexpr long double kMargin = 6;
constexpr long double kHeadingSize = 5.0L;
constexpr long double kKeySize = 4.0L;

Quad Grown(const Quad& quad, long double by) {
  // Labels on a view are level: their quad is a box.
  Box b{quad.corner[0].x, quad.corner[0].y, quad.corner[0].x, quad.corner[0].y};
  for (const Point& p : quad.corner) b = Union(b, {p.x, p.y, p.x, p.y});
  b = b.Grown(by);
  return {{{b.left, b.bottom}, {b.right, b.bottom}, {b.right, b.top}, {b.left, b.top}}};
}

bool Clear(const Drawing& drawing, const Text& text) {
  const Quad quad = Grown(TextQuad(text), kClearance);
  for (const Shape& shape : drawing.shapes) {
    if (const auto* other = std::get_if<Text>(&shape)) {
      if (QuadsMeet(quad, TextQuad(*other))) return false;
      continue;
    }
    for (const auto& [a, b] : SegmentsOf(shape)) {
      if (SegmentMeetsQuad(a, b, quad)) return false;
    }
  }
  return true;
}

}  // namespace

bool PlaceLabel(Drawing& drawing, Point anchor, const std::string& text,
                std::optional<long double> towardsDeg, long double size) {
  // The baseline sits a third of the size below the middle of the capitals.
  const long double middle = size * 0.35L;
  const long double ascent = size * 0.8L;
  struct Spot {
    long double deg;  // which way of the anchor
    Text text;
  };
  std::vector<Spot> spots;
  for (long double r : {1.5L, 3.0L, 5.0L, 8.0L, 12.0L, 17.0L, 23.0L, 30.0L}) {
    const long double c = r * 0.71L;
    const Point a = anchor;
    spots.push_back({0, {{a.x + r, a.y + middle}, text, size, Align::Start}});
    spots.push_back({180, {{a.x - r, a.y + middle}, text, size, Align::End}});
    spots.push_back({270, {{a.x, a.y - r}, text, size, Align::Middle}});
    spots.push_back({90, {{a.x, a.y + r + ascent}, text, size, Align::Middle}});
    spots.push_back({315, {{a.x + c, a.y - c}, text, size, Align::Start}});
    spots.push_back({225, {{a.x - c, a.y - c}, text, size, Align::End}});
    spots.push_back({45, {{a.x + c, a.y + c + ascent}, text, size, Align::Start}});
    spots.push_back({135, {{a.x - c, a.y + c + ascent}, text, size, Align::End}});
  }
  if (towardsDeg) {
    std::erase_if(spots, [&](const Spot& spot) {
      const long double off = std::remainder(spot.deg - *towardsDeg, 360.0L);
      return std::fabs(off) > 67.5L;
    });
  }
  for (const Spot& spot : spots) {
    if (Clear(drawing, spot.text)) {
      drawing.Add(spot.text);
      return true;
    }
  }
  drawing.Add(spots.front().text);
  return false;
}

void Dot(Drawing& drawing, Point centre, long double radius, const std::string& id) {
  Path circle{{centre.x + radius, centre.y}, {ArcTo{centre, radius, 0, 360}}, true, {0.25L}, id};
  drawing.Add(std::move(circle));
}

void Arc(Drawing& drawing, Point centre, long double radius, long double fromDeg, long double toDeg,
         Stroke stroke) {
  Path arc{OnCircle(centre, radius, fromDeg),
           {ArcTo{centre, radius, fromDeg, toDeg}},
           false,
           stroke,
           {}};
  drawing.Add(std::move(arc));
}

void Arrow(Drawing& drawing, Point from, Point to, Stroke stroke) {
  drawing.Line(from, to, stroke);
  const long double length = std::hypot(to.x - from.x, to.y - from.y);
  if (length <= 0) return;
  const Point along{(to.x - from.x) / length, (to.y - from.y) / length};
  const long double head = 2.2L, half = 0.9L;
  const Point base{to.x - along.x * head, to.y - along.y * head};
  Path tip{{base.x - along.y * half, base.y + along.x * half},
           {LineTo{to}, LineTo{{base.x + along.y * half, base.y - along.x * half}}},
           false,
           {stroke.width, stroke.ink, false},
           {}};
  drawing.Add(std::move(tip));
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
  const long double top = kMargin + kHeadingSize + 4;
  whole->Append(drawing, kMargin - drawn.left, top - drawn.top);
  whole->Label({kMargin, kMargin + kHeadingSize * 0.8L}, heading, kHeadingSize, Align::Start, 0,
               true);
  long double y = top + drawn.Height() + 3;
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
