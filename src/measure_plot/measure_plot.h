// One sheet that shows how a measured dish sits on its fitted paraboloid: the measured
// depths against the radius with the fitted curve through them, and beside it each
// point's deviation from the fit, magnified, with a design's where one is compared. In
// black and grey only, so that it prints in black and white.
#pragma once

#include <string>

#include "feed_plot/feed_plot.h"
#include "measure/surface_fit.h"
#include "template/sheet.h"

namespace tarvone {

struct MeasurePlotRequest {
  std::string title;
  std::string footer;  // the program and version
  const SurfaceFit* fit = nullptr;
  const SurfaceErrors* against = nullptr;  // a design's deviations, or none
  Extended againstFocalMm = 0;
};

templates::Sheet MeasurePlotSheet(const MeasurePlotRequest& request);

// The file's bytes, through the feed plot's writers; empty, with `error` set, when the
// drawing fails.
std::string MeasurePlotBytes(const templates::Sheet& sheet, PlotFormat format, std::string& error);

}  // namespace tarvone
