// A parabolic dish as a value: the inputs entered on the dish's tables in the screen's
// order (frequency, diameter, then F/D, focal distance or depth, then the step), each
// checked against the limits the screen shows at that point; then the hub, the ribs, the
// surface accuracy and the feed horn; the results file, and the curve to the rim.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/horn_design.h"
#include "design/refusal.h"
#include "dish/curve_table.h"
#include "platform/host.h"

namespace tarvone {

// The dish is shaped by exactly one of F/D, focal distance and depth.
enum class DishShape { FdRatio, FocalDistance, Depth };

struct DishInputs {
  long double frequencyGhz = 1.296L;
  long double diameterM = 10.0L;
  DishShape shape = DishShape::FdRatio;
  long double shapeValue = 0.5L;  // the F/D, or the focal distance or depth in m
  // The curve table's V X step; none: the screen's, diameter / 0.04.
  std::optional<long double> stepMm = std::nullopt;
  std::optional<long double> hubDiameterM = std::nullopt;
  std::optional<int> ribs = std::nullopt;
  std::optional<long double> surfaceRmsMm = std::nullopt;
  // The horn by the formula method; none: scaled.
  std::optional<long double> hornFdRatio = std::nullopt;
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
  long double diameterM = 0;
  long double radiusMm = 0;
  long double edgeVrMm = 0;      // the curve's length from the vertex to the hub's edge
  long double ribLengthMm = 0;   // along the surface from the hub's edge to the rim
  long double ribSpacingMm = 0;  // rib ends apart at the hub, with ribs given
};

struct RibDesign {
  int count = 0;
  long double spacingAtRimMm = 0;  // rib tips apart around the rim
};

struct SurfaceDesign {
  long double rmsForHalfDbMm = 0;                   // the RMS error that costs 0.5 dB
  long double rmsForOneDbMm = 0;                    // and 1 dB
  std::optional<long double> rmsMm = std::nullopt;  // as given, and what it costs
  long double lossDb = 0;
  long double gainAfterLossDbi = 0;
};

struct DishDesign {
  long double frequencyGhz = 0;
  long double wavelengthM = 0;
  long double diameterM = 0;
  long double focalDistanceM = 0;
  long double fdRatio = 0;
  long double depthM = 0;
  long double depthMm = 0;  // as the curve table works with it
  long double stepMm = 0;
  long double beamwidthDeg = 0;
  long double gainDbi = 0;  // at 55 % efficiency
  long double feedBeamwidthDeg = 0;
  long double rimTaperDb = 0;
  long double meshHoleMm = 0;
  long double smallestDiameterM = 0;  // 4 wavelengths
  DishLimits limits{};
  HornDesign horn{};
  // The curve along the surface from the vertex to the rim, and with a hub from its edge.
  long double ribLengthMm = 0;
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
