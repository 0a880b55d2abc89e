/*
 * Draws one sheet with two panels side by side: efficiencies in percent against F/D on the left,
 * the feed's pattern in dB against angle on the right. FeedPlotSheet hands one Drawing to both
 * panel functions, which add to it in turn, and wraps it in a sheet of a single layer;
 * FeedPlotBytes then turns that sheet into SVG or PNG. Each panel first builds its Axes and maps
 * its curves and marks through them, so they agree on the millimetres. The budget panel plots the
 * request's samples as given, while the pattern panel evaluates the feed itself.
 */
#include "feed_plot/feed_plot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "feed_plot/plot_axes.h"
#include "numeric/extended_math.h"
#include "numeric/portable_math.h"
#include "template/png/png_writer.h"
#include "template/svg/svg_writer.h"

namespace tarvone {
namespace {

using plot::Axes;
using plot::DrawAxes;
using plot::DrawCurve;
using plot::DrawKey;
using plot::DrawMarker;
using plot::KeyEntry;
using plot::NiceStep;
using templates::Align;
using templates::Box;
using templates::Drawing;
using templates::Ink;
using templates::Point;
using templates::Stroke;

using plot::kSheetHeight;
using plot::kSheetWidth;
using plot::kTickText;
// The pattern's angle axis is cut as finely as the budget's F/D span: 240 intervals, so at most
// 241 points to a curve.
constexpr int kCurvePoints = kFeedPlotSamples;
// 6 pixels to the millimetre: about 150 dots to the inch, a sheet of 1782 x 1260.
constexpr double kPixelsPerMm = 6.0;

// The curves' strokes: told apart by width, dashes and ink without colour.
const Stroke kProductStroke = {0.7L, Ink::Black, false};
const Stroke kWithBlockageStroke = {0.3L, Ink::Black, false};
// The pattern panel borrows this stroke for the H-plane and kProductStroke for the E-plane, so a
// change here shows in both panels.
const Stroke kSpilloverStroke = {0.35L, Ink::Black, true};
const Stroke kTaperStroke = {0.35L, Ink::Grey, false};
const Stroke kBlockageStroke = {0.35L, Ink::Grey, true};
// Marks the best F/D in one panel and the rim's angle in the other.
const Stroke kMarkStroke = {0.3L, Ink::Grey, true};
const Stroke kDishStroke = {0.3L, Ink::Grey, false};

// The first of the places whose text stays inside the panel and clear of every curve's
// points; the first place when none is.
void PlaceLabel(Drawing& drawing, const std::vector<templates::Text>& places, const Box& area,
                const std::vector<Point>& curves) {
  // The order of the places is the order of preference, and the list must not be empty, since its
  // front is the fallback.
  for (const templates::Text& place : places) {
    const Box box = templates::BoundsOf(templates::Shape{place}).Grown(1.0L);
    const bool inside = box.left > area.left && box.right < area.right && box.top > area.top &&
                        box.bottom < area.bottom;
    // Tests the curves' points, not the segments between them, so it relies on close samples: 240
    // intervals over a panel 110 mm wide stand about 0.46 mm apart. The points must be in sheet
    // millimetres like the box.
    const bool clear = std::none_of(curves.begin(), curves.end(), [&box](const Point& p) {
      return p.x > box.left && p.x < box.right && p.y > box.top && p.y < box.bottom;
    });
    if (inside && clear) {
      drawing.Add(place);
      return;
    }
  }
  drawing.Add(places.front());
}

// Takes a share of 1, not a percentage: 0.725 gives "72.5 %".
std::string Percent(Extended share) {
  return plot::Fixed(100 * share, 1) + " %";
}

void DrawBudgetPanel(Drawing& drawing, const FeedPlotRequest& request, const Box& area) {
  const Axes axes{area, request.fdFrom, request.fdTo, 0, 100};
  DrawAxes(drawing, axes, NiceStep(request.fdTo - request.fdFrom, 8), 10,
           "F/D (focal distance / diameter)", "efficiency (%)");

  std::vector<Point> spillover, taper, product, blockage, withBlockage;
  // The samples hold shares of 1 and the axis runs to 100. Spillover 0.9 and taper 0.8 plot as 90
  // and 80 with a product of 72; a blockage of 0.95 brings that down to 68.4.
  for (const BudgetSample& sample : request.samples) {
    const Extended fd = sample.fd;
    const Extended s = sample.spillover;
    const Extended t = sample.taper;
    spillover.push_back({fd, 100 * s});
    taper.push_back({fd, 100 * t});
    product.push_back({fd, 100 * s * t});
    if (request.shadowRatio > 0) {
      const Extended b = sample.blockage;
      blockage.push_back({fd, 100 * b});
      withBlockage.push_back({fd, 100 * s * t * b});
    }
  }
  DrawCurve(drawing, axes, spillover, kSpilloverStroke, "spillover");
  DrawCurve(drawing, axes, taper, kTaperStroke, "taper");
  std::vector<KeyEntry> key = {{kProductStroke, "spillover × taper"},
                               {kSpilloverStroke, "spillover"},
                               {kTaperStroke, "taper (illumination)"}};
  // Without a shadow both blockage vectors stay empty, and this one test keeps their curves and
  // their key entries out together.
  if (!blockage.empty()) {
    DrawCurve(drawing, axes, blockage, kBlockageStroke, "blockage");
    DrawCurve(drawing, axes, withBlockage, kWithBlockageStroke, "product");
    key.push_back({kBlockageStroke, "blockage"});
    key.push_back({kWithBlockageStroke, "spillover × taper × blockage"});
  }
  DrawCurve(drawing, axes, product, kProductStroke, "spillover-taper");
  DrawKey(drawing, area, key);
  std::vector<Point> curves;
  // PlaceLabel compares in millimetres, so the points go through the same Axes as the drawn
  // curves, which also holds them to the panel in the same way. Empty vectors add nothing.
  for (const auto* curve : {&spillover, &taper, &product, &blockage, &withBlockage}) {
    for (const Point& p : *curve) curves.push_back(axes.At(p.x, p.y));
  }

  // The best F/D on the thick curve, its figures where they cross no curve.
  const Extended best = request.best.value;
  const std::string bestText =
      "best F/D " + plot::Fixed(best, 3) + ": " + Percent(request.best.efficiency);
  if (best >= request.fdFrom && best <= request.fdTo) {
    const Point on = axes.At(best, 100 * request.best.efficiency);
    // y grows down the sheet, so adding 1.3, the marker's radius, ends the line at the ring's
    // lower edge instead of running through it.
    drawing.Line({on.x, area.bottom}, {on.x, on.y + 1.3L}, kMarkStroke);
    DrawMarker(drawing, on);
    // Beside the line below the marker, then further down, then above it.
    std::vector<templates::Text> places;
    // Right of the line is tried before left at each height. A marker at 75 % in a panel 122 mm
    // high sits 91.5 mm above the axis, which gives 21 heights, 9 to 89 mm below it. Close to the
    // axis the loop adds nothing, and the place above the marker is the only one.
    for (Extended below = 9; on.y + below < area.bottom; below += 4) {
      for (const Extended side : {2.5L, -2.5L}) {
        places.push_back({{on.x + side, on.y + below},
                          bestText,
                          kTickText,
                          side > 0 ? Align::Start : Align::End,
                          0,
                          true});
      }
    }
    places.push_back({{on.x, on.y - 4}, bestText, kTickText, Align::Middle, 0, true});
    PlaceLabel(drawing, places, area, curves);
  } else {
    drawing.Label({area.left + 2, area.top + 5}, bestText + ", outside this range", kTickText,
                  Align::Start, 0, true);
  }
  // The dish's own F/D, its label on the side away from the best F/D's line.
  if (request.fd && *request.fd >= request.fdFrom && *request.fd <= request.fdTo) {
    const Point foot = axes.At(*request.fd, 0);
    drawing.Line({foot.x, area.bottom}, {foot.x, area.top}, kDishStroke);
    // The text is turned to read upwards and rises to the left of its baseline. On the right the
    // baseline therefore needs the text's height as well, 4.4 mm in all, to leave the same 1.2 mm
    // gap as on the left.
    const Extended side = *request.fd >= best ? kTickText + 1.2L : -1.2L;
    drawing.Label({foot.x + side, area.bottom - 2}, "this dish: F/D " + plot::Fixed(*request.fd, 3),
                  kTickText, Align::Start, -90);
  }
}

void DrawPatternPanel(Drawing& drawing, const FeedPlotRequest& request, const Box& area) {
  const FeedPattern& feed = *request.feed;
  const Extended endDeg = feed.EndAngle() * 180 / kPiExtended;
  // Rounds the pattern's end up to whole tens of degrees, at least 10: 85 gives 90. The 1e-9 keeps
  // an end of 90 with a trace of rounding error from becoming 100.
  const Extended x1 = std::max<Extended>(10.0L, Ceil(endDeg / 10 - 1e-9L) * 10);
  const Extended onAxis = feed.CoPolar(0);
  // Past a null the field turns over in phase and still carries power: its magnitude.
  const auto db = [onAxis](Extended field) { return FieldLevelDb(field, onAxis); };
  std::vector<Point> ePlane, hPlane;
  Extended highest = 0;
  bool planesDiffer = false;
  for (int i = 0; i <= kCurvePoints; ++i) {
    const Extended deg = x1 * i / kCurvePoints;
    // Held to the pattern's end, so the feed is not asked for an angle beyond it even on the step
    // that ends the loop.
    const Extended t = std::min<Extended>(deg, endDeg) * kPiExtended / 180;
    const Extended e = db(feed.EPlane(t));
    const Extended h = db(feed.HPlane(t));
    // Axes::At holds -1000 to the panel's floor, so the curve drops to the axis where the pattern
    // stops. With an end at 85 and an axis to 90, the step at 85.125 degrees adds that last point
    // at 85.
    if (deg > endDeg + 1e-9L) {
      ePlane.push_back({endDeg, -1000});  // nothing beyond the pattern's end
      hPlane.push_back({endDeg, -1000});
      break;
    }
    ePlane.push_back({deg, e});
    hPlane.push_back({deg, h});
    highest = std::max<Extended>({highest, e, h});
    planesDiffer = planesDiffer || Fabs(e - h) > 1e-6L;
  }
  // The top is the next multiple of 5 dB: a peak of 2.3 gives 5. As highest starts at 0, the top
  // is never below 0 dB.
  const Extended y1 = Ceil(highest / 5 - 1e-9L) * 5;
  const Axes axes{area, 0, x1, -40, y1};
  DrawAxes(drawing, axes, NiceStep(x1, 9), 10, "angle off the feed's axis (degrees)",
           "relative level (dB)");
  DrawCurve(drawing, axes, ePlane, kProductStroke, "e-plane");
  std::vector<KeyEntry> key;
  if (planesDiffer) {
    DrawCurve(drawing, axes, hPlane, kSpilloverStroke, "h-plane");
    key = {{kProductStroke, "E-plane"}, {kSpilloverStroke, "H-plane"}};
  } else {
    key = {{kProductStroke, "E- and H-plane"}};
  }

  // The rim as the feed sees it, for the dish's F/D or else the best one.
  const Extended fd = request.fd.value_or(request.best.value);
  const Extended rimDeg = RimHalfAngle(fd) * 180 / kPiExtended;
  // A rim beyond the angle axis gets neither line nor key entry, because At does not hold x to the
  // panel.
  if (rimDeg <= x1) {
    const Point foot = axes.At(rimDeg, -40);
    drawing.Line({foot.x, area.bottom}, {foot.x, area.top}, kMarkStroke);
    const std::string which = request.fd ? "F/D " : "best F/D ";
    drawing.Label({foot.x - 1.2L, area.bottom - 2},
                  "rim " + plot::Fixed(rimDeg, 1) + "° (" + which + plot::Fixed(fd, 3) + ")",
                  kTickText, Align::Start, -90, true);
    key.push_back({kMarkStroke, "rim, its half-angle from the focus"});
  }
  DrawKey(drawing, area, key);
}

}  // namespace

templates::Sheet FeedPlotSheet(const FeedPlotRequest& request) {
  auto drawing = std::make_shared<Drawing>();
  drawing->Label({15, 13}, request.title, 5.0L, Align::Start, 0, true);
  drawing->Label({15, 19.5L}, request.subtitle, 3.2L);
  // Each panel is 110 mm by 122 mm. The 33 mm between them hold the right panel's tick labels and
  // axis title, and the space below holds the key, whose third row stands at 183, above the footer
  // at 203.
  DrawBudgetPanel(*drawing, request, Box{32, 28, 142, 150});
  DrawPatternPanel(*drawing, request, Box{175, 28, 285, 150});
  drawing->Label({15, 203}, request.footer, 2.8L);
  templates::Sheet sheet;
  sheet.width = kSheetWidth;
  sheet.height = kSheetHeight;
  templates::Layer layer;
  // The layer shares ownership of the drawing, which so lives on in the returned sheet.
  layer.drawing = drawing;
  sheet.layers.push_back(layer);
  return sheet;
}

std::string FeedPlotBytes(const templates::Sheet& sheet, PlotFormat format, std::string& error) {
  // The SVG branch leaves error untouched; the pixel scale and error matter to PNG alone.
  if (format == PlotFormat::Svg) return templates::SvgDocument(sheet);
  return templates::PngDocument(sheet, kPixelsPerMm, error);
}

}  // namespace tarvone
