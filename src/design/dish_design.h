// A parabolic dish as a value: the inputs entered on the dish's tables in the screen's
// order (frequency, diameter, then F/D, focal distance or depth, then the step), each
// checked against the limits the screen shows at that point; then the hub, the ribs, the
// surface accuracy and the feed horn; the results file, and the curve to the rim.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/dish_curve.h"
#include "design/horn_design.h"
#include "design/refusal.h"
#include "host/host.h"
#include "numeric/extended.h"

namespace tarvone {

// The dish is shaped by exactly one of F/D, focal distance and depth.
enum class DishShape { FdRatio, FocalDistance, Depth };

struct DishInputs {
  Extended frequencyGhz = 1.296L;
  Extended diameterM = 10.0L;
  DishShape shape = DishShape::FdRatio;
  Extended shapeValue = 0.5L;  // the F/D, or the focal distance or depth in m
  // The curve table's V X step; none: the screen's, diameter / 0.04.
  std::optional<Extended> stepMm = std::nullopt;
  std::optional<Extended> hubDiameterM = std::nullopt;
  std::optional<int> ribs = std::nullopt;
  std::optional<Extended> surfaceRmsMm = std::nullopt;
  // The horn by the formula method; none: scaled.
  std::optional<Extended> hornFdRatio = std::nullopt;
  CalendarDate date{};  // the day the results file carries
};

// The dish screen's rows as it keeps their limits once the dish is computed.
struct DishLimits {
  Limits frequencyGhz;
  Limits diameterM;
  Limits focalDistanceM;
  Limits fdRatio;
  Limits depthM;
  Limits stepMm;
};

struct HubDesign {
  Extended diameterM = 0;
  Extended radiusMm = 0;
  Extended edgeVrMm = 0;      // the curve's length from the vertex to the hub's edge
  Extended ribLengthMm = 0;   // along the surface from the hub's edge to the rim
  Extended ribSpacingMm = 0;  // rib ends apart at the hub, with ribs given
};

struct RibDesign {
  int count = 0;
  Extended spacingAtRimMm = 0;  // rib tips apart around the rim
};

struct SurfaceDesign {
  Extended rmsForHalfDbMm = 0;                   // the RMS error that costs 0.5 dB
  Extended rmsForOneDbMm = 0;                    // and 1 dB
  std::optional<Extended> rmsMm = std::nullopt;  // as given, and what it costs
  Extended lossDb = 0;
  Extended gainAfterLossDbi = 0;
};

struct DishDesign {
  Extended frequencyGhz = 0;
  Extended wavelengthM = 0;
  Extended diameterM = 0;
  Extended focalDistanceM = 0;
  Extended fdRatio = 0;
  Extended depthM = 0;
  Extended depthMm = 0;  // as the curve table works with it
  Extended stepMm = 0;
  Extended beamwidthDeg = 0;
  Extended gainDbi = 0;  // at 55 % efficiency
  Extended feedBeamwidthDeg = 0;
  Extended rimTaperDb = 0;
  Extended meshHoleMm = 0;
  Extended smallestDiameterM = 0;  // 4 wavelengths
  DishLimits limits{};
  HornDesign horn{};
  // The curve along the surface from the vertex to the rim, and with a hub from its edge.
  Extended ribLengthMm = 0;
  std::optional<HubDesign> hub = std::nullopt;
  std::optional<RibDesign> ribs = std::nullopt;
  SurfaceDesign surface{};
  // The results file of the dish screen, line by line without line ends.
  std::vector<std::string> resultsFileLines;
  // Every point of the curve table to the rim; the file holds the first fileCurveRows.
  std::vector<CurvePoint> curve;
  std::size_t fileCurveRows = 0;
  int curveDecimals = 0;  // of height and depth in the table's rows
};

Designed<DishDesign> DesignDish(const DishInputs& inputs);

}  // namespace tarvone
