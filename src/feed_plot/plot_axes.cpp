/*
 * Turns values in a plot's own units into lines, ticks and text in sheet millimetres. Axes::At is
 * the one mapping that the grid, the ticks and the curves go through, so they stay in register. A
 * caller picks its steps, often with NiceStep, fills an Axes, and passes the same one to DrawAxes
 * and DrawCurve; the key and the point marks take sheet positions directly.
 */
#include "feed_plot/plot_axes.h"

#include <algorithm>

#include "number_text/fixed_text.h"
#include "numeric/extended_math.h"
#include "numeric/portable_math.h"

namespace tarvone::plot {

namespace {

using templates::Align;
using templates::Point;

constexpr Extended kAxisText = 3.8L;
const templates::Stroke kFrameStroke = {0.3L, templates::Ink::Black, false};
const templates::Stroke kGridStroke = {0.1L, templates::Ink::Grey, false};

}  // namespace

// Ties go to the even digit, so 0.25 to one decimal is "0.2", and -0.004 to two decimals is "0.00"
// without a sign.
std::string Fixed(Extended value, int decimals) {
  return WithoutNegativeZero(FixedText(value, 0, decimals, Ties::ToEven));
}

// Rounds span / count up to the next step, so the intervals do not exceed count. For 0.75 and 8
// the rough step is 0.094 and the power 0.01; 0.01, 0.02 and 0.05 all fall short, so the last line
// returns 0.1. A span that is zero, negative or not a number gives 1.
Extended NiceStep(Extended span, int count) {
  if (!(span > 0)) return 1;
  const Extended rough = span / count;
  const Extended power = portable::Pow(10.0L, Floor(portable::Log10(rough)));
  for (const Extended factor : {1.0L, 2.0L, 5.0L}) {
    if (factor * power >= rough) return factor * power;
  }
  return 10 * power;
}

// Fits steps of one significant digit, as NiceStep gives: 0.05 needs 2 decimals, 0.1 needs 1, and
// 10 needs 0. The 1e-9 stops rounding in the logarithm from adding a decimal.
int DecimalsOf(Extended step) {
  return std::max(0, static_cast<int>(Ceil(-portable::Log10(step) - 1e-9L)));
}

// Both ranges must have a width, as each is a divisor, and y0 must not exceed y1 for the clamp. x
// is not held, so callers check it themselves.
Point Axes::At(Extended x, Extended y) const {
  y = std::clamp<Extended>(y, y0, y1);
  const Extended up = (y - y0) / (y1 - y0) * area.Height();
  return {area.left + (x - x0) / (x1 - x0) * area.Width(), down ? area.top + up : area.bottom - up};
}

void DrawAxes(templates::Drawing& drawing, const Axes& axes, Extended xStep, Extended yStep,
              const std::string& xLabel, const std::string& yLabel, Extended yLabelGap) {
  const templates::Box& a = axes.area;
  const int xDecimals = DecimalsOf(xStep);
  // Starts at the first multiple of the step inside the range: 0.25 with step 0.1 starts at 0.3.
  // The 1e-9 at both ends keeps a tick that falls on the edge. The step must be positive or the
  // loop would not end.
  for (Extended x = Ceil(axes.x0 / xStep - 1e-9L) * xStep; x <= axes.x1 + 1e-9L; x += xStep) {
    const Point p = axes.At(x, axes.y0);
    drawing.Line({p.x, a.top}, {p.x, a.bottom}, kGridStroke);
    drawing.Line({p.x, a.bottom}, {p.x, a.bottom + 1.5L}, kFrameStroke);
    drawing.Label({p.x, a.bottom + 5.5L}, Fixed(x, xDecimals), kTickText, Align::Middle);
  }
  const int yDecimals = DecimalsOf(yStep);
  for (Extended y = Ceil(axes.y0 / yStep - 1e-9L) * yStep; y <= axes.y1 + 1e-9L; y += yStep) {
    const Point p = axes.At(axes.x0, y);
    drawing.Line({a.left, p.y}, {a.right, p.y}, kGridStroke);
    drawing.Line({a.left - 1.5L, p.y}, {a.left, p.y}, kFrameStroke);
    drawing.Label({a.left - 2.5L, p.y + 1.1L}, Fixed(y, yDecimals), kTickText, Align::End);
  }
  templates::Rect frame;
  frame.box = a;
  frame.stroke = kFrameStroke;
  drawing.Add(frame);
  drawing.Label({(a.left + a.right) / 2, a.bottom + 12.5L}, xLabel, kAxisText, Align::Middle);
  drawing.Label({a.left - yLabelGap, (a.top + a.bottom) / 2}, yLabel, kAxisText, Align::Middle,
                -90);
}

void DrawCurve(templates::Drawing& drawing, const Axes& axes, const std::vector<Point>& samples,
               const templates::Stroke& stroke, const std::string& id) {
  std::vector<Point> points;
  for (const Point& s : samples) points.push_back(axes.At(s.x, s.y));
  // A single point makes no line, so nothing is drawn.
  if (points.size() >= 2) drawing.Polyline(points, stroke, id);
}

void DrawKey(templates::Drawing& drawing, const templates::Box& area,
             const std::vector<KeyEntry>& entries) {
  const Extended column = area.Width() / 2;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Even entries go left, odd ones right. i / 2 is a whole-number division, so entries 2 and 3
    // share the row 27 mm under the panel.
    const Extended x = area.left + (i % 2) * column;
    const Extended y = area.bottom + 21.0L + (i / 2) * 6.0L;
    const KeyEntry& e = entries[i];
    if (e.mark == KeyMark::Line) {
      drawing.Line({x, y - 1.1L}, {x + 12.0L, y - 1.1L}, e.stroke);
    } else if (e.mark == KeyMark::Ring) {
      DrawPointRing(drawing, {x + 6.0L, y - 1.1L}, e.stroke);
    } else {
      DrawPointCross(drawing, {x + 6.0L, y - 1.1L}, e.stroke);
    }
    drawing.Label({x + 14.0L, y}, e.name, kTickText);
  }
}

void DrawMarker(templates::Drawing& drawing, Point at) {
  templates::Path ring;
  ring.start = templates::OnCircle(at, 1.3L, 0);
  ring.pieces.push_back(templates::ArcTo{at, 1.3L, 0, 360});
  ring.closed = true;
  ring.stroke = kFrameStroke;
  drawing.Add(ring);
}

void DrawPointRing(templates::Drawing& drawing, Point at, const templates::Stroke& stroke) {
  templates::Path ring;
  ring.start = templates::OnCircle(at, 0.8L, 0);
  ring.pieces.push_back(templates::ArcTo{at, 0.8L, 0, 360});
  ring.closed = true;
  ring.stroke = stroke;
  drawing.Add(ring);
}

void DrawPointCross(templates::Drawing& drawing, Point at, const templates::Stroke& stroke) {
  drawing.Line({at.x - 0.8L, at.y - 0.8L}, {at.x + 0.8L, at.y + 0.8L}, stroke);
  drawing.Line({at.x - 0.8L, at.y + 0.8L}, {at.x + 0.8L, at.y - 0.8L}, stroke);
}

}  // namespace tarvone::plot
