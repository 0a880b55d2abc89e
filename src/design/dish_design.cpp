#include "design/dish_design.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/dish.h"
#include "calc/horn.h"
#include "design/limit_check.h"
#include "design/private/horn_entry.h"
#include "design/private/trapped.h"
#include "design/surface_accuracy.h"
#include "numeric/extended.h"
#include "numeric/extended_math.h"
#include "results/results_lines.h"

namespace tarvone {

namespace {

constexpr int kFewestRibs = 3;
constexpr int kMostRibs = 1000;
constexpr Extended kSmallestHubM = 0.001L;
// A dish whose focus is in its rim plane or below it has no use: the F/D row's own
// limit, which a focal distance or a depth at its limit as shown can fall short of.
constexpr Extended kSmallestFdThousandths = 251.0L;

// The dish screen as a design enters values on it: the rows as last computed and the
// limits each row then shows.
struct DishEntry {
  DishComputation dish;
  DishRowLimits limits;
};

DishEntry Computed(const DishRows& rows, DishRow edited) {
  const DishComputation dish = Trapped([&] { return ComputeDish(rows, edited); });
  return {dish, ShownDishLimits(dish)};
}

Limits LimitsOf(const DishRowLimits& limits, DishRow row) {
  switch (row) {
    case DishRow::Frequency:
      return limits.frequencyGhz;
    case DishRow::Diameter:
      return limits.diameterM;
    case DishRow::FocalDistance:
      return limits.focalDistanceM;
    case DishRow::FdRatio:
      return limits.fdRatio;
    case DishRow::Depth:
      return limits.depthM;
    case DishRow::Step:
      return limits.stepMm;
  }
  return {};
}

Extended& RowOf(DishRows& rows, DishRow row) {
  switch (row) {
    case DishRow::Frequency:
      return rows.frequencyGhz;
    case DishRow::Diameter:
      return rows.diameterM;
    case DishRow::FocalDistance:
      return rows.focalDistanceM;
    case DishRow::FdRatio:
      return rows.fdRatio;
    case DishRow::Depth:
      return rows.depthM;
    case DishRow::Step:
      break;
  }
  return rows.stepMm;
}

// A value typed into a dish row and committed: refused outside the limits in force,
// otherwise stored and everything recomputed with that row current.
std::optional<Refusal> EnterDishRow(DishEntry& entry, DishRow row, DesignInput input,
                                    Extended value, const LimitWords& words) {
  if (auto refusal = CheckWithin(input, value, LimitsOf(entry.limits, row), words)) {
    return refusal;
  }
  DishRows rows = entry.dish.rows;
  RowOf(rows, row) = value;
  entry = Computed(rows, row);
  return std::nullopt;
}

std::string ForThisDish(const DishEntry& entry) {
  return " for a " + LimitShown(entry.dish.rows.diameterM) + " m dish";
}

// The input that gives the dish its shape.
DesignInput ShapeInput(DishShape shape) {
  switch (shape) {
    case DishShape::FdRatio:
      return DesignInput::FdRatio;
    case DishShape::FocalDistance:
      return DesignInput::FocalDistance;
    case DishShape::Depth:
      return DesignInput::Depth;
  }
  return DesignInput::FdRatio;
}

std::optional<Refusal> EnterShape(DishEntry& entry, const DishInputs& inputs) {
  switch (inputs.shape) {
    case DishShape::FdRatio:
      return EnterDishRow(entry, DishRow::FdRatio, DesignInput::FdRatio, inputs.shapeValue,
                          {"the smallest F/D", "the largest F/D", "", "", ""});
    case DishShape::FocalDistance:
      return EnterDishRow(entry, DishRow::FocalDistance, DesignInput::FocalDistance,
                          inputs.shapeValue,
                          {"the shortest focal distance", "the longest focal distance", " m",
                           ForThisDish(entry) + " (F/D 0.251)", ForThisDish(entry) + " (F/D 1.0)"});
    case DishShape::Depth:
      return EnterDishRow(entry, DishRow::Depth, DesignInput::Depth, inputs.shapeValue,
                          {"the smallest depth", "the greatest depth", " m",
                           ForThisDish(entry) + " (F/D 1.0)", ForThisDish(entry) + " (F/D 0.251)"});
  }
  return std::nullopt;
}

// The inputs in the dish screen's order, from its start values: the screen opens with the
// frequency row current and computes once, then each input is committed in turn.
std::optional<Refusal> EnterDishInputs(DishEntry& entry, const DishInputs& inputs) {
  entry = Computed(DishRows{}, DishRow::Frequency);
  if (auto refusal = EnterDishRow(entry, DishRow::Frequency, DesignInput::Frequency,
                                  inputs.frequencyGhz, kFrequencyWords)) {
    return refusal;
  }
  if (auto refusal = EnterDishRow(
          entry, DishRow::Diameter, DesignInput::Diameter, inputs.diameterM,
          {"the smallest diameter", "the largest diameter", " m",
           " at " + LimitShown(entry.dish.rows.frequencyGhz) + " GHz (4 wavelengths)", ""})) {
    return refusal;
  }
  if (auto refusal = EnterShape(entry, inputs)) return refusal;
  // The focal-distance and depth limits are kept as shown (0.025 m for a 0.1 m dish, not
  // 0.0251): the F/D they give must still show as at least 0.251.
  if (inputs.shape != DishShape::FdRatio &&
      NearbyInt(entry.dish.rows.fdRatio * 1000.0L) < kSmallestFdThousandths) {
    return Refusal{
        ShapeInput(inputs.shape),
        "gives F/D " + LimitShown(entry.dish.rows.fdRatio) + ", below the smallest F/D 0.251",
        std::nullopt, ForThisDish(entry)};
  }
  if (inputs.stepMm) {
    return EnterDishRow(entry, DishRow::Step, DesignInput::Step, *inputs.stepMm,
                        {"the smallest V X step", "the largest V X step", " mm", "", ""});
  }
  return std::nullopt;
}

// What the screen does not ask for: the hub, the ribs and the surface error.
std::optional<Refusal> CheckBeyondScreen(const DishComputation& computed,
                                         const DishInputs& inputs) {
  const Extended diameter = computed.rows.diameterM;
  if (inputs.hubDiameterM) {
    // Below a millimetre a hub is a slip of the unit, and its square underflows.
    if (*inputs.hubDiameterM < kSmallestHubM) {
      return Refusal{DesignInput::HubDiameter, "is below the smallest hub 0.001 m", std::nullopt,
                     " (1 mm)"};
    }
    if (*inputs.hubDiameterM >= diameter) {
      return Refusal{DesignInput::HubDiameter,
                     "is not smaller than the dish, " + LimitShown(diameter) + " m across",
                     std::nullopt, ""};
    }
  }
  if (inputs.ribs && (*inputs.ribs < kFewestRibs || *inputs.ribs > kMostRibs)) {
    return Refusal{
        DesignInput::Ribs,
        "is outside " + std::to_string(kFewestRibs) + " to " + std::to_string(kMostRibs) + " ribs",
        std::nullopt, ""};
  }
  if (inputs.surfaceRmsMm) {
    if (*inputs.surfaceRmsMm < 0) {
      return Refusal{DesignInput::SurfaceRms, "is negative", std::nullopt, ""};
    }
    // The Ruze formula is for errors small against the wavelength.
    return CheckWithin(DesignInput::SurfaceRms, *inputs.surfaceRmsMm,
                       {0, computed.wavelengthM * 1000.0L / 4.0L},
                       {"", "a quarter wavelength", " mm", "",
                        " at " + LimitShown(computed.rows.frequencyGhz) +
                            " GHz, beyond which the Ruze formula does not hold"});
  }
  return std::nullopt;
}

void AddRibs(const DishComputation& computed, const DishInputs& inputs, DishDesign& dish) {
  const Extended rimRadius = computed.rows.diameterM * 500.0L;
  const Extended focal = computed.rows.focalDistanceM;
  const Extended rimVr = CurvePointAt(rimRadius, focal, computed.depthMm).vr;
  const Extended twoPi = 2.0L * kPiExtended;
  dish.ribLengthMm = rimVr;
  if (inputs.hubDiameterM) {
    HubDesign hub;
    hub.diameterM = *inputs.hubDiameterM;
    hub.radiusMm = hub.diameterM * 500.0L;
    hub.edgeVrMm = CurvePointAt(hub.radiusMm, focal, computed.depthMm).vr;
    hub.ribLengthMm = rimVr - hub.edgeVrMm;
    if (inputs.ribs) hub.ribSpacingMm = twoPi * hub.radiusMm / *inputs.ribs;
    dish.hub = hub;
  }
  if (inputs.ribs) dish.ribs = RibDesign{*inputs.ribs, twoPi * rimRadius / *inputs.ribs};
}

void AddSurface(const DishComputation& computed, const DishInputs& inputs, DishDesign& dish) {
  const Extended lambdaMm = computed.wavelengthM * 1000.0L;
  dish.surface.rmsForHalfDbMm = RuzeAllowedRmsMm(0.5L, lambdaMm);
  dish.surface.rmsForOneDbMm = RuzeAllowedRmsMm(1.0L, lambdaMm);
  if (inputs.surfaceRmsMm) {
    dish.surface.rmsMm = *inputs.surfaceRmsMm;
    dish.surface.lossDb = RuzeLossDb(*inputs.surfaceRmsMm, lambdaMm);
    dish.surface.gainAfterLossDbi = computed.results.gainDbi - dish.surface.lossDb;
  }
}

DishDesign ComputedDish(const DishEntry& entry) {
  const DishRows& v = entry.dish.rows;
  const DishResults& r = entry.dish.results;
  DishDesign dish;
  dish.frequencyGhz = v.frequencyGhz;
  dish.wavelengthM = entry.dish.wavelengthM;
  dish.diameterM = v.diameterM;
  dish.focalDistanceM = v.focalDistanceM;
  dish.fdRatio = v.fdRatio;
  dish.depthM = v.depthM;
  dish.depthMm = entry.dish.depthMm;
  dish.stepMm = v.stepMm;
  dish.beamwidthDeg = r.beamwidthDeg;
  dish.gainDbi = r.gainDbi;
  // The full angle of a focus in the rim plane is 180 degrees; rounding in the arc
  // tangent must not make it more, as the screen's 180.0 shows.
  dish.feedBeamwidthDeg = std::min(r.feedBeamwidthDeg, Extended(180.0L));
  dish.rimTaperDb = r.rimTaperDb;
  dish.meshHoleMm = r.meshHoleMm;
  dish.smallestDiameterM = entry.dish.wavelengthM * 4.0L;
  const DishRowLimits& l = entry.limits;
  dish.limits = {l.frequencyGhz, l.diameterM, l.focalDistanceM, l.fdRatio, l.depthM, l.stepMm};
  return dish;
}

}  // namespace

Designed<DishDesign> DesignDish(const DishInputs& inputs) {
  if (auto refusal = CheckFinite({{DesignInput::Frequency, inputs.frequencyGhz},
                                  {DesignInput::Diameter, inputs.diameterM},
                                  {ShapeInput(inputs.shape), inputs.shapeValue},
                                  {DesignInput::Step, inputs.stepMm},
                                  {DesignInput::HubDiameter, inputs.hubDiameterM},
                                  {DesignInput::SurfaceRms, inputs.surfaceRmsMm},
                                  {DesignInput::HornFdRatio, inputs.hornFdRatio}})) {
    return *refusal;
  }
  DishEntry entry;
  if (auto refusal = EnterDishInputs(entry, inputs)) return *refusal;
  if (auto refusal = CheckBeyondScreen(entry.dish, inputs)) return *refusal;
  // The horn at the dish's frequency.
  Designed<HornEntry> horn = EnterHornInputs(entry.dish.rows.frequencyGhz, inputs.hornFdRatio);
  if (const auto* refusal = std::get_if<Refusal>(&horn)) return *refusal;

  const DishComputation& computed = entry.dish;
  DishDesign dish = ComputedDish(entry);
  const HornEntry& hornEntry = std::get<HornEntry>(horn);
  dish.horn = ComputedHornDesign(hornEntry);
  ResultsFileValues values;
  values.rows = computed.rows;
  values.results = computed.results;
  values.curve = CurveOf(computed);
  values.curveDecimals = computed.curveDecimals;
  values.hornFdRatio = hornEntry.fdRatio;
  values.hornDimension = hornEntry.horn.dimension;
  values.wavelengthM = hornEntry.horn.wavelengthM;
  values.frequencyText = HornFrequencyText(hornEntry.frequencyGhz);
  dish.resultsFileLines = ResultsFileLines(values, inputs.date);
  // The same rows as the file, on to the rim however many there are.
  dish.curve = CurveToRim(values.curve, std::numeric_limits<std::size_t>::max());
  dish.fileCurveRows = std::min<std::size_t>(dish.curve.size(), kMaxFileCurveRows);
  dish.curveDecimals = computed.curveDecimals;
  AddRibs(computed, inputs, dish);
  AddSurface(computed, inputs, dish);
  return dish;
}

}  // namespace tarvone
