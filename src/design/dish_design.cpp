#include "design/dish_design.h"

#include <algorithm>
#include <cmath>

#include "design/limit_check.h"
#include "design/private/horn_entry.h"
#include "design/surface_accuracy.h"
#include "dish/dish_compute.h"
#include "entry/limit_text.h"
#include "entry/parameter_tables.h"
#include "numeric/extended.h"
#include "results/results_lines.h"
#include "shell/shell_state.h"

namespace tarvone {

namespace {

constexpr int kFewestRibs = 3;
constexpr int kMostRibs = 1000;
constexpr Extended kSmallestHubM = 0.001L;
// A dish whose focus is in its rim plane or below it has no use: the F/D row's own
// limit, which a focal distance or a depth at its limit as shown can fall short of.
constexpr Extended kSmallestFdThousandths = 251.0L;

// As the dish screen keeps them after every computation: each limit the number it shows.
void KeepDishLimits() {
  ComputeDiameterLimits();
  for (int slot = kDiameter; slot <= kDepth; ++slot) {
    KeepLimitAsShown(MaxLimit[slot]);
    KeepLimitAsShown(MinLimit[slot]);
  }
}

Limits LimitsOf(int slot) {
  return {MinLimit[slot], MaxLimit[slot]};
}

// A value typed into a dish row and committed: refused outside the limits in force,
// otherwise stored and everything recomputed with that row current.
std::optional<Refusal> EnterDishRow(int row, DesignInput input, Extended value,
                                    const LimitWords& words) {
  if (auto refusal = CheckWithin(input, value, LimitsOf(row), words)) return refusal;
  DishValue[row] = value;
  EditRow = static_cast<std::uint8_t>(row);
  DishComputeValues();
  KeepDishLimits();
  return std::nullopt;
}

std::string ForThisDish() {
  return " for a " + LimitShown(DishValue[kDiameter]) + " m dish";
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

std::optional<Refusal> EnterShape(const DishInputs& inputs) {
  switch (inputs.shape) {
    case DishShape::FdRatio:
      return EnterDishRow(kFdRatio, DesignInput::FdRatio, inputs.shapeValue,
                          {"the smallest F/D", "the largest F/D", "", "", ""});
    case DishShape::FocalDistance:
      return EnterDishRow(kFocalDistance, DesignInput::FocalDistance, inputs.shapeValue,
                          {"the shortest focal distance", "the longest focal distance", " m",
                           ForThisDish() + " (F/D 0.251)", ForThisDish() + " (F/D 1.0)"});
    case DishShape::Depth:
      return EnterDishRow(kDepth, DesignInput::Depth, inputs.shapeValue,
                          {"the smallest depth", "the greatest depth", " m",
                           ForThisDish() + " (F/D 1.0)", ForThisDish() + " (F/D 0.251)"});
  }
  return std::nullopt;
}

std::optional<Refusal> EnterDishInputs(const DishInputs& inputs) {
  // The screen opens with the frequency row current and computes once.
  EditRow = kFrequency;
  DishComputeValues();
  KeepDishLimits();
  if (auto refusal =
          EnterDishRow(kFrequency, DesignInput::Frequency, inputs.frequencyGhz, kFrequencyWords)) {
    return refusal;
  }
  if (auto refusal =
          EnterDishRow(kDiameter, DesignInput::Diameter, inputs.diameterM,
                       {"the smallest diameter", "the largest diameter", " m",
                        " at " + LimitShown(DishValue[kFrequency]) + " GHz (4 wavelengths)", ""})) {
    return refusal;
  }
  if (auto refusal = EnterShape(inputs)) return refusal;
  // The focal-distance and depth limits are kept as shown (0.025 m for a 0.1 m dish, not
  // 0.0251): the F/D they give must still show as at least 0.251.
  if (inputs.shape != DishShape::FdRatio &&
      NearbyInt(DishValue[kFdRatio] * 1000.0L) < kSmallestFdThousandths) {
    return Refusal{
        ShapeInput(inputs.shape),
        "gives F/D " + LimitShown(DishValue[kFdRatio]) + ", below the smallest F/D 0.251",
        std::nullopt, ForThisDish()};
  }
  if (inputs.stepMm) {
    return EnterDishRow(kStep, DesignInput::Step, *inputs.stepMm,
                        {"the smallest V X step", "the largest V X step", " mm", "", ""});
  }
  return std::nullopt;
}

// What the screen does not ask for: the hub, the ribs and the surface error.
std::optional<Refusal> CheckBeyondScreen(const DishInputs& inputs) {
  if (inputs.hubDiameterM) {
    // Below a millimetre a hub is a slip of the unit, and its square underflows.
    if (*inputs.hubDiameterM < kSmallestHubM) {
      return Refusal{DesignInput::HubDiameter, "is below the smallest hub 0.001 m", std::nullopt,
                     " (1 mm)"};
    }
    if (*inputs.hubDiameterM >= DishValue[kDiameter]) {
      return Refusal{
          DesignInput::HubDiameter,
          "is not smaller than the dish, " + LimitShown(DishValue[kDiameter]) + " m across",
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
                       {0, Wavelength * 1000.0L / 4.0L},
                       {"", "a quarter wavelength", " mm", "",
                        " at " + LimitShown(DishValue[kFrequency]) +
                            " GHz, beyond which the Ruze formula does not hold"});
  }
  return std::nullopt;
}

void AddRibs(const DishInputs& inputs, DishDesign& dish) {
  const Extended rimRadius = DishValue[kDiameter] * 500.0L;
  const Extended rimVr = CurvePointAt(rimRadius, DishValue[kFocalDistance], DepthMm).vr;
  const Extended twoPi = 2.0L * kPiExtended;
  dish.ribLengthMm = rimVr;
  if (inputs.hubDiameterM) {
    HubDesign hub;
    hub.diameterM = *inputs.hubDiameterM;
    hub.radiusMm = hub.diameterM * 500.0L;
    hub.edgeVrMm = CurvePointAt(hub.radiusMm, DishValue[kFocalDistance], DepthMm).vr;
    hub.ribLengthMm = rimVr - hub.edgeVrMm;
    if (inputs.ribs) hub.ribSpacingMm = twoPi * hub.radiusMm / *inputs.ribs;
    dish.hub = hub;
  }
  if (inputs.ribs) dish.ribs = RibDesign{*inputs.ribs, twoPi * rimRadius / *inputs.ribs};
}

void AddSurface(const DishInputs& inputs, DishDesign& dish) {
  const Extended lambdaMm = Wavelength * 1000.0L;
  dish.surface.rmsForHalfDbMm = RuzeAllowedRmsMm(0.5L, lambdaMm);
  dish.surface.rmsForOneDbMm = RuzeAllowedRmsMm(1.0L, lambdaMm);
  if (inputs.surfaceRmsMm) {
    dish.surface.rmsMm = *inputs.surfaceRmsMm;
    dish.surface.lossDb = RuzeLossDb(*inputs.surfaceRmsMm, lambdaMm);
    dish.surface.gainAfterLossDbi = DishValue[kGain] - dish.surface.lossDb;
  }
}

DishDesign ComputedDish() {
  const auto& v = DishValue;
  DishDesign dish;
  dish.frequencyGhz = v[kFrequency];
  dish.wavelengthM = Wavelength;
  dish.diameterM = v[kDiameter];
  dish.focalDistanceM = v[kFocalDistance];
  dish.fdRatio = v[kFdRatio];
  dish.depthM = v[kDepth];
  dish.depthMm = DepthMm;
  dish.stepMm = v[kStep];
  dish.beamwidthDeg = v[kBeamwidth];
  dish.gainDbi = v[kGain];
  // The full angle of a focus in the rim plane is 180 degrees; rounding in the arc
  // tangent must not make it more, as the screen's 180.0 shows.
  dish.feedBeamwidthDeg = std::min(v[kFeedBeamwidth], Extended(180.0L));
  dish.rimTaperDb = v[kRimTaper];
  dish.meshHoleMm = v[kMeshHole];
  dish.smallestDiameterM = Wavelength * 4.0L;
  dish.limits = {LimitsOf(kFrequency), LimitsOf(kDiameter), LimitsOf(kFocalDistance),
                 LimitsOf(kFdRatio),   LimitsOf(kDepth),    LimitsOf(kStep)};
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
  ResetProgramState();
  if (auto refusal = EnterDishInputs(inputs)) return *refusal;
  if (auto refusal = CheckBeyondScreen(inputs)) return *refusal;
  if (auto refusal = EnterHornInputs(inputs.hornFdRatio)) return *refusal;

  DishDesign dish = ComputedDish();
  dish.horn = ComputedHornDesign();
  dish.resultsFileLines = ResultsFileLines(inputs.date);
  ResetCurveTable();
  // The same rows as the file, on to the rim however many there are.
  do {
    dish.curve.push_back(NextCurvePoint());
  } while (CurveStopCount <= 2);
  dish.fileCurveRows = std::min<std::size_t>(dish.curve.size(), kMaxFileCurveRows);
  dish.curveDecimals = CurveDecimals;
  AddRibs(inputs, dish);
  AddSurface(inputs, dish);
  return dish;
}

}  // namespace tarvone
