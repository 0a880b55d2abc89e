/*
 * Draws a fitted dish as two panels on one sheet and passes a finished sheet on to be turned into
 * bytes. MeasurePlotSheet writes the title and a summary line, then lends a single Drawing to the
 * depth panel and the deviation panel, which both take their radius scale from the fit's outermost
 * deviation. That Drawing becomes the sheet's one layer. The request's fit must be set, since it
 * is dereferenced at once; a null against leaves out the design's marks and its key entry.
 */
#include "measure_plot/measure_plot.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "feed_plot/plot_axes.h"
#include "numeric/extended_math.h"
#include "numeric/portable_math.h"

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
constexpr int kCurvePoints = 200;

const Stroke kFitStroke = {0.5L, Ink::Black, false};
const Stroke kPointStroke = {0.25L, Ink::Black, false};
const Stroke kDesignStroke = {0.25L, Ink::Grey, false};
const Stroke kZeroStroke = {0.3L, Ink::Grey, true};

using plot::Axes;
using plot::DrawKey;
using plot::DrawPointCross;
using plot::DrawPointRing;
using plot::Fixed;
using plot::KeyEntry;
using plot::KeyMark;
using plot::NiceStep;

// The y axis's label clear of depth ticks of four digits.
constexpr Extended kYLabelGap = 15;

// Starts from 0, so a fit without deviations gives 0; the order of the deviations does not matter.
Extended OuterRadius(const SurfaceFit& fit) {
  Extended outer = 0;
  for (const Deviation& d : fit.errors.deviations) outer = std::max(outer, d.radiusMm);
  return outer;
}

void DrawDepthPanel(Drawing& drawing, const SurfaceFit& fit, const Box& area) {
  const Extended outer = OuterRadius(fit);
  const Extended xStep = NiceStep(outer, 8);
  // Ends the axis on a whole step. Taking off 1e-9 keeps a radius already on a tick from gaining a
  // step through rounding: with a step of 250, 1500 ends at 1500 and 1510 at 1750.
  const Extended x1 = Ceil(outer / xStep - 1e-9L) * xStep;
  // The depth below the rim plane: the fit's, and each measurement's off it by its deviation.
  const auto fitted = [&fit](Extended r) { return fit.depthMm - r * r / (4 * fit.focalMm); };
  // Both extremes start with 0 in range, so the rim plane stays on the panel even when every
  // measurement lies to one side of it.
  Extended deepest = std::max<Extended>(fit.depthMm, 0);
  Extended shallowest = std::min<Extended>(fitted(outer), 0);
  for (const Deviation& d : fit.errors.deviations) {
    // A deviation towards the focus makes the dish shallower, hence the minus: a fitted depth of
    // 300 mm with a deviation of +2 mm is a measured depth of 298 mm. The rings below use the same
    // sum, so they stay within this range.
    deepest = std::max(deepest, fitted(d.radiusMm) - d.axialMm);
    shallowest = std::min(shallowest, fitted(d.radiusMm) - d.axialMm);
  }
  const Extended yStep = NiceStep(deepest - shallowest, 8);
  const Axes axes{
      area, 0, x1, Floor(shallowest / yStep + 1e-9L) * yStep, Ceil(deepest / yStep - 1e-9L) * yStep,
      true};
  plot::DrawAxes(drawing, axes, xStep, yStep, "radius from the axis (mm)",
                 "depth below the rim plane (mm)", kYLabelGap);
  std::vector<Point> curve;
  for (int i = 0; i <= kCurvePoints; ++i) {
    // Multiplying by outer first keeps the division out of integers; i / kCurvePoints by itself
    // would be 0 up to the last point.
    const Extended r = outer * i / kCurvePoints;  // to the outermost measurement
    curve.push_back(axes.At(r, fitted(r)));
  }
  drawing.Polyline(curve, kFitStroke, "fit");
  for (const Deviation& d : fit.errors.deviations) {
    DrawPointRing(drawing, axes.At(d.radiusMm, fitted(d.radiusMm) - d.axialMm), kPointStroke);
  }
  DrawKey(drawing, area,
          {{kPointStroke, "measured", KeyMark::Ring},
           {kFitStroke, "fitted paraboloid, f " + Fixed(fit.focalMm, 1) + " mm"}});
}

void DrawDeviationPanel(Drawing& drawing, const MeasurePlotRequest& request, const Box& area) {
  const SurfaceFit& fit = *request.fit;
  const Extended outer = OuterRadius(fit);
  const Extended xStep = NiceStep(outer, 8);
  const Extended x1 = Ceil(outer / xStep - 1e-9L) * xStep;
  Extended largest = 0;
  for (const Deviation& d : fit.errors.deviations) largest = std::max(largest, Fabs(d.axialMm));
  if (request.against) {
    // The design's deviations widen the same scale, so both sets can be compared by eye and
    // neither runs off the panel.
    for (const Deviation& d : request.against->deviations) {
      largest = std::max(largest, Fabs(d.axialMm));
    }
  }
  // Keeps the step and the axis range from shrinking to nothing when no deviation exceeds 1e-6 mm.
  if (!(largest > 1e-6L)) largest = 0.1L;  // an exact fit: a small scale about zero
  const Extended yStep = NiceStep(2 * largest, 8);
  // Rounded up to a whole step and used with both signs, so zero stays in the middle: a largest
  // deviation of 0.37 with a step of 0.1 gives -0.4 to 0.4.
  const Extended y1 = Ceil(largest / yStep - 1e-9L) * yStep;
  const Axes axes{area, 0, x1, -y1, y1, false};
  plot::DrawAxes(drawing, axes, xStep, yStep, "radius from the axis (mm)",
                 "deviation towards the focus, along the axis (mm)", kYLabelGap);
  drawing.Line(axes.At(0, 0), axes.At(x1, 0), kZeroStroke);
  std::vector<KeyEntry> key = {{kPointStroke, "from the fit", KeyMark::Ring}};
  if (request.against) {
    for (const Deviation& d : request.against->deviations) {
      DrawPointCross(drawing, axes.At(d.radiusMm, d.axialMm), kDesignStroke);
    }
    key.push_back(
        {kDesignStroke, "design, f " + Fixed(request.againstFocalMm, 1) + " mm", KeyMark::Cross});
  }
  // The fit's rings come after the design's crosses, though the key lists the fit first.
  for (const Deviation& d : fit.errors.deviations) {
    DrawPointRing(drawing, axes.At(d.radiusMm, d.axialMm), kPointStroke);
  }
  DrawKey(drawing, area, key);
}

}  // namespace

templates::Sheet MeasurePlotSheet(const MeasurePlotRequest& request) {
  const SurfaceFit& fit = *request.fit;
  // Held by shared pointer because the sheet's layer goes on using the drawing after this function
  // returns.
  auto drawing = std::make_shared<Drawing>();
  drawing->Label({15, 13}, request.title, 5.0L, Align::Start, 0, true);
  drawing->Label({15, 19.5L},
                 "f " + Fixed(fit.focalMm, 1) + " mm, F/D " + Fixed(fit.fd, 3) + ", D " +
                     Fixed(fit.diameterMm, 0) + " mm; RMS error " +
                     Fixed(fit.errors.rmsAxialMm, 3) + " mm along the axis, " +
                     Fixed(fit.errors.rmsHalfPathMm, 3) + " mm half path",
                 3.2L);
  DrawDepthPanel(*drawing, fit, Box{34, 28, 142, 150});
  DrawDeviationPanel(*drawing, request, Box{177, 28, 285, 150});
  drawing->Label({15, 203}, request.footer, 2.8L);
  templates::Sheet sheet;
  sheet.width = kSheetWidth;
  sheet.height = kSheetHeight;
  sheet.title = request.title;
  templates::Layer layer;
  layer.drawing = drawing;
  sheet.layers.push_back(layer);
  return sheet;
}

std::string MeasurePlotBytes(const templates::Sheet& sheet, PlotFormat format, std::string& error) {
  return FeedPlotBytes(sheet, format, error);
}

}  // namespace tarvone
