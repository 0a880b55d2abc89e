/*
 * Draws the marks that feed parts share and sets finished parts in place. The Add functions work
 * in the caller's coordinates, where a heading may lie at negative y. MovedToOrigin then shifts
 * the finished part to start at (0, 0), which StackParts counts on, since it spaces parts by
 * height alone.
 */
#include "template/feed_part_marks.h"

#include "template/sheet_layout.h"

namespace tarvone::templates {

Drawing MovedToOrigin(const Drawing& part) {
  const Box b = BoundsOf(part);
  Drawing moved;
  moved.Append(part, -b.left, -b.top);
  return moved;
}

void AddCentreCross(Drawing& d, Point c, Extended arm) {
  d.Line({c.x - arm, c.y}, {c.x + arm, c.y}, kFeedThin);
  d.Line({c.x, c.y - arm}, {c.x, c.y + arm}, kFeedThin);
}

// The cross reaches 2 mm past the circle: a 6 mm hole gets arms of 5 mm. Without a circle the arms
// are 3 mm and `id` goes unused.
void AddHole(Drawing& d, Point c, Extended diameter, const std::string& id) {
  if (diameter > 0) {
    const Extended r = diameter / 2;
    d.Add(Path{{c.x + r, c.y}, {ArcTo{c, r, 0, 360}}, true, kFeedThin, id});
  }
  AddCentreCross(d, c, diameter > 0 ? diameter / 2 + 2 : 3);
}

void AddOverlap(Drawing& d, Extended x, Extended height, Extended width, const std::string& id) {
  // Left open: the side at x is the strip's own cut line.
  Path tab{{x, 0}, {}, false, kFeedDashed, id};
  tab.pieces.push_back(LineTo{{x + width, 0}});
  tab.pieces.push_back(LineTo{{x + width, height}});
  tab.pieces.push_back(LineTo{{x, height}});
  d.Add(std::move(tab));
}

void AddPartHeading(Drawing& d, Extended left, Extended bottom, const std::string& heading,
                    const std::vector<std::string>& lines) {
  // Counted back from the last baseline: with `bottom` at -5 and two lines, the heading sits at
  // -17 and the lines at -10.5 and -5.
  Extended y = bottom - 5.5L * static_cast<Extended>(lines.size()) - 1;
  d.Label({left, y}, heading, 4.0L, Align::Start, 0, true);
  y += 1;
  for (const std::string& line : lines) d.Label({left, y += 5.5L}, line, 3.5L);
}

Drawing DiscPart(Extended diameter, const std::string& id, const std::string& heading,
                 const std::vector<std::string>& lines) {
  Drawing d;
  const Extended r = diameter / 2;
  const Point c{r, r};
  d.Add(Path{{c.x + r, c.y}, {ArcTo{c, r, 0, 360}}, true, kFeedCut, id});
  AddCentreCross(d, c, 5);
  AddPartHeading(d, 0, -5, heading, lines);
  return MovedToOrigin(d);
}

void StackParts(Template& plan, Extended gap) {
  Extended top = 0;
  for (Part& part : plan.parts) {
    part.at = {0, top};
    top += BoundsOf(part.drawing).Height() + gap;
  }
}

}  // namespace tarvone::templates
