#include "feed_plot/noise_plot.h"

#include <algorithm>
#include <memory>

#include "feed_plot/plot_axes.h"

namespace tarvone {

namespace {

using templates::Align;
using templates::Box;
using templates::Drawing;
using templates::Ink;
using templates::Point;
using templates::Stroke;

using plot::kSheetHeight;
using plot::kSheetWidth;
using plot::kTickText;

const Stroke kCurveStroke = {0.7L, Ink::Black, false};
const Stroke kBestStroke = {0.3L, Ink::Grey, true};
const Stroke kDishStroke = {0.3L, Ink::Grey, false};

// What one panel draws: one figure against F/D.
struct PanelFigure {
  std::string name;  // "gain"
  std::string unit;  // "dBi"
  std::string axis;  // "gain (dBi)"
  int decimals = 2;
  Extended NoisePlotSample::*member;
  NoisePlotBest best;
};

// Whether a label stays inside the panel, clear of every line it could be read against:
// the curve, the best F/D's line and the dish's.
bool ClearOf(const templates::Text& label, const Box& area, const std::vector<Point>& curve,
             const std::vector<std::pair<Point, Point>>& lines) {
  // The text's measured box with room for the printed font's wider letters.
  Box box = templates::BoundsOf(templates::Shape{label});
  const Extended slack = 1.0L + 0.04L * box.Width();
  box.left -= slack;
  box.right += slack;
  box.top -= 0.8L;
  box.bottom += 0.8L;
  if (!(box.left > area.left && box.right < area.right && box.top > area.top &&
        box.bottom < area.bottom)) {
    return false;
  }
  const auto inside = [&box](Point p) {
    return p.x > box.left && p.x < box.right && p.y > box.top && p.y < box.bottom;
  };
  for (const Point& p : curve) {
    if (inside(p)) return false;
  }
  // The lines are upright: one meets the box where its x is inside and its span overlaps.
  for (const auto& [a, b] : lines) {
    const Extended top = std::min(a.y, b.y);
    const Extended bottom = std::max(a.y, b.y);
    if (a.x > box.left && a.x < box.right && bottom > box.top && top < box.bottom) return false;
  }
  return true;
}

void DrawPanel(Drawing& drawing, const NoisePlotRequest& request, const PanelFigure& figure,
               const Box& area) {
  const std::vector<NoisePlotSample>& samples = request.samples;
  Extended low = samples.front().*figure.member;
  Extended high = low;
  for (const NoisePlotSample& s : samples) {
    low = std::min(low, s.*figure.member);
    high = std::max(high, s.*figure.member);
  }
  // Room above the best for its ring and below for the curve's foot.
  const Extended span = std::max<Extended>(high - low, 0.5L);
  const Extended yStep = plot::NiceStep(span * 1.3L, 6);
  const Extended y0 = Floor((low - span * 0.15L) / yStep) * yStep;
  const Extended y1 = Ceil((high + span * 0.15L) / yStep) * yStep;
  const Extended x0 = samples.front().fd;
  const Extended x1 = samples.back().fd;
  const plot::Axes axes{area, x0, x1, y0, y1};
  plot::DrawAxes(drawing, axes, plot::NiceStep(x1 - x0, 8), yStep,
                 "F/D (focal distance / diameter)", figure.axis);

  std::vector<Point> curve;
  for (const NoisePlotSample& s : samples) curve.push_back({s.fd, s.*figure.member});
  plot::DrawCurve(drawing, axes, curve, kCurveStroke, figure.name);

  // The best F/D: a ring on the curve, a dashed line down to the axis.
  const Point on = axes.At(figure.best.fd, figure.best.value);
  drawing.Line({on.x, area.bottom}, {on.x, on.y + 1.3L}, kBestStroke);
  plot::DrawMarker(drawing, on);
  std::vector<std::pair<Point, Point>> lines = {{{on.x, area.bottom}, {on.x, on.y}}};
  const bool dish = request.fd && *request.fd >= x0 && *request.fd <= x1;
  const Extended dishX = dish ? axes.At(*request.fd, y0).x : 0;
  if (dish) lines.push_back({{dishX, area.top}, {dishX, area.bottom}});
  std::vector<Point> onSheet;
  for (const Point& p : curve) onSheet.push_back(axes.At(p.x, p.y));

  // Its figures beside the ring where they cross no line: above it to the right or left,
  // or beside the dish's line at that height; else the same further and further below it.
  const std::string text = "best F/D " + plot::Fixed(figure.best.fd, 3) + ": " +
                           plot::Fixed(figure.best.value, figure.decimals) + " " + figure.unit;
  std::vector<std::pair<Extended, Align>> sides = {{on.x + 2.5L, Align::Start},
                                                   {on.x - 2.5L, Align::End}};
  if (dish) {
    sides.push_back({dishX + 4.0L, Align::Start});
    sides.push_back({dishX - 4.0L, Align::End});
  }
  std::vector<templates::Text> places;
  for (Extended below = -3.5L; on.y + below < area.bottom; below += below < 0 ? 10.5L : 4) {
    for (const auto& [x, align] : sides) {
      places.push_back({{x, on.y + below}, text, kTickText, align, 0, true});
    }
  }
  const auto clear = std::find_if(places.begin(), places.end(), [&](const templates::Text& t) {
    return ClearOf(t, area, onSheet, lines);
  });
  drawing.Add(clear != places.end() ? *clear : places.front());

  std::vector<plot::KeyEntry> key = {{kCurveStroke, figure.name + " with this feed"},
                                     {kBestStroke, "best F/D for " + figure.name}};
  if (dish) {
    const Point foot = axes.At(*request.fd, y0);
    drawing.Line({foot.x, area.bottom}, {foot.x, area.top}, kDishStroke);
    // The label on the side away from the best F/D's line.
    const Extended side = *request.fd >= figure.best.fd ? kTickText + 1.2L : -1.2L;
    drawing.Label({foot.x + side, area.bottom - 2}, "this dish: F/D " + plot::Fixed(*request.fd, 3),
                  kTickText, Align::Start, -90);
    key.push_back({kDishStroke, "this dish's F/D"});
  }
  plot::DrawKey(drawing, area, key);
}

}  // namespace

templates::Sheet NoisePlotSheet(const NoisePlotRequest& request) {
  auto drawing = std::make_shared<Drawing>();
  drawing->Label({15, 13}, request.title, 5.0L, Align::Start, 0, true);
  drawing->Label({15, 19.0L}, request.subtitle, 3.0L);
  drawing->Label({15, 23.5L}, request.conditions, 3.0L);
  if (!request.samples.empty()) {
    DrawPanel(*drawing, request,
              {"gain", "dBi", "gain (dBi)", 2, &NoisePlotSample::gainDbi, request.bestGain},
              Box{32, 28, 142, 150});
    DrawPanel(*drawing, request,
              {"G/T", "dB/K", "G/T (dB/K)", 2, &NoisePlotSample::gOverTDbk, request.bestGOverT},
              Box{175, 28, 285, 150});
  }
  drawing->Label({15, 203}, request.footer, 2.8L);
  templates::Sheet sheet;
  sheet.width = kSheetWidth;
  sheet.height = kSheetHeight;
  sheet.title = "Gain and G/T against F/D. " + request.title;
  templates::Layer layer;
  layer.drawing = drawing;
  sheet.layers.push_back(layer);
  return sheet;
}

}  // namespace tarvone
