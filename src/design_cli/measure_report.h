// tarvone measure's answer: the fitted paraboloid of a measured dish, its surface error,
// what that costs (Ruze) and, against a design, each point's deviation from it; as text,
// one JSON object, or CSV.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design_cli/design_inputs.h"
#include "measure/surface_fit.h"

namespace tarvone {

struct RuzeAt {
  std::string band;  // empty for --frequency
  Extended frequencyGhz = 0;
  Extended lossDb = 0;
};

struct AgainstDesign {
  std::string given;  // "--fd 0.4", "--focal 1.2 m"
  Extended focalMm = 0;
  Extended fd = 0;
  SurfaceErrors errors;
};

struct MeasureReport {
  std::string file;
  MeasurementTable table;
  SurfaceFit fit;
  std::optional<RuzeAt> atFrequency;  // --frequency or --band
  std::vector<RuzeAt> bands;          // without it: each band up to the first past 3 dB
  std::optional<AgainstDesign> against;
  std::size_t worstCount = 5;
};

// The points' indices into the deviations, the largest half-path deviation first.
std::vector<std::size_t> WorstPoints(const SurfaceErrors& errors, std::size_t count);

std::string RenderMeasureReport(const MeasureReport& report, OutputFormat format);

}  // namespace tarvone
