#include "mesh/mesh_compute.h"

#include <cmath>

#include "entry/accept_value.h"
#include "entry/format_value.h"
#include "entry/input_panel.h"
#include "entry/kept_constants.h"
#include "entry/limit_text.h"
#include "entry/parameter_tables.h"
#include "host/host.h"
#include "numeric/extended_math.h"
#include "screen/picture.h"
#include "screen/text_attributes.h"
#include "screen/text_drawing.h"

namespace tarvone {

MeshState Mesh;

void ResetMeshState() {
  Mesh = MeshState{};
}

namespace {

// Runs with the floating-point traps on; owns nothing that needs destroying.
void MeshComputeSteps() {
  auto& v = MeshValue;
  DishValue[kFrequency] = v[kMeshFrequency];
  HornValue[kHornFrequency] = v[kMeshFrequency];
  const Extended lambda = kLightSpeedMmGhz / v[kMeshFrequency];
  // Spacing from 0.02 to 0.2 wavelengths, wire from S/25 to S/3; both pulled in silently.
  MinLimit[kWireSpacingLimits] = 0.02L * lambda;
  MaxLimit[kWireSpacingLimits] = 0.2L * lambda;
  if (v[kWireSpacing] < MinLimit[kWireSpacingLimits])
    v[kWireSpacing] = MinLimit[kWireSpacingLimits];
  if (v[kWireSpacing] > MaxLimit[kWireSpacingLimits])
    v[kWireSpacing] = MaxLimit[kWireSpacingLimits];
  MinLimit[kWireDiameterLimits] = v[kWireSpacing] / 25.0L;
  MaxLimit[kWireDiameterLimits] = v[kWireSpacing] / 3.0L;
  if (v[kWireDiameter] < MinLimit[kWireDiameterLimits])
    v[kWireDiameter] = MinLimit[kWireDiameterLimits];
  if (v[kWireDiameter] > MaxLimit[kWireDiameterLimits])
    v[kWireDiameter] = MaxLimit[kWireDiameterLimits];
  const Extended s = v[kWireSpacing];
  const Extended d = v[kWireDiameter];
  // 2S/d taken as degrees (6 to 50 within the limits), so the cotangent stays finite.
  const Extended a = (2.0L * s / d) / kDegreesPerRadian;
  const Extended loss = kDbPerNeperAmplitude * Log(0.245L * lambda / s) + 1.9L * Cos(a) / Sin(a);
  const Extended t = 1.0L / Exp((loss / 10.0L) * Log(10.0L));
  Mesh.LeakageDb = loss;
  Mesh.GainLossDb = -kDbPerNeperPower * Log(1.0L - t);
  Mesh.GroundNoiseK = 290.0L * t;
}

// The wire and spacing limits, each kept as the number it shows.
void DrawLimits() {
  ClearWindow(2, 64, 24, 75, 25);
  TextAttr = kPanelAttr;
  for (int slot : {kWireDiameterLimits, kWireSpacingLimits}) {
    DrawLimitAsShown(MaxLimit[slot], kMaxLimitColumn, slot + 15);
    DrawLimitAsShown(MinLimit[slot], kMinLimitColumn, slot + 15);
  }
}

void DrawResults() {
  DrawText(65, 15, FormatValue(-Mesh.LeakageDb, 7));
  DrawText(65, 17, FormatValue(Mesh.GainLossDb, 7));
  DrawText(65, 19, FormatValue(Mesh.GroundNoiseK, 7));
}

// The current row keeps what was typed; the others show their possibly clamped values.
void DrawOtherRows() {
  for (int row = 4; row <= 6; ++row) {
    if (row != EditRow) DrawValuePlain(row, MeshValue[row]);
  }
}

}  // namespace

void MeshCompute() {
  // Rows 4..6 against slots 8..10, the limits of the previous calculation as they stand
  // on the screen.
  AcceptEditedValue(MeshValue, 4, 6, 4);
  MeshComputeValues();
  DrawLimits();
  DrawResults();
  DrawOtherRows();
}

void MeshComputeValues() {
  RunWithFpTraps(MeshComputeSteps);
}

}  // namespace tarvone
