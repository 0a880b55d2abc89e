#include "feed_plot/noise_plot.h"

#include <algorithm>
#include <memory>

#include "feed_plot/plot_axes.h"
#include "numeric/extended_math.h"

namespace tarvone {

namespace {

using templates::Align;
using templates::Box;
using templates::Drawing;
using templates::Ink;
using templates::Point;
using templates::Stroke;

constexpr Extended kSheetWidth = 297;  // A4 across, mm
constexpr Extended kSheetHeight = 210;
constexpr Extended kTickText = 3.2L;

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

// Roughly how wide a label of this size is, for keeping it inside its panel.
Extended TextWidth(const std::string& text, Extended size) {
  return static_cast<Extended>(text.size()) * size * 0.55L;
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

  // The best F/D: a ring on the curve, a dashed line down to the axis, its figures beside.
  const Point on = axes.At(figure.best.fd, figure.best.value);
  drawing.Line({on.x, area.bottom}, {on.x, on.y + 1.3L}, kBestStroke);
  plot::DrawMarker(drawing, on);
  const std::string text = "best F/D " + plot::Fixed(figure.best.fd, 3) + ": " +
                           plot::Fixed(figure.best.value, figure.decimals) + " " + figure.unit;
  const bool right = on.x + 2.5L + TextWidth(text, kTickText) < area.right;
  drawing.Label({on.x + (right ? 2.5L : -2.5L), on.y - 3.5L}, text, kTickText,
                right ? Align::Start : Align::End, 0, true);

  std::vector<plot::KeyEntry> key = {{kCurveStroke, figure.name + " with this feed"},
                                     {kBestStroke, "best F/D for " + figure.name}};
  if (request.fd && *request.fd >= x0 && *request.fd <= x1) {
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
  drawing->Label({15, 19.5L}, request.subtitle, 3.2L);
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
