#include "mesh/mesh_compute.h"

#include "calc/mesh.h"
#include "entry/accept_value.h"
#include "entry/input_panel.h"
#include "entry/limit_text.h"
#include "entry/parameter_tables.h"
#include "host/host.h"
#include "number_text/format_value.h"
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
  const MeshComputation mesh = ComputeMesh({v[kMeshFrequency], v[kWireDiameter], v[kWireSpacing]});
  MinLimit[kWireSpacingLimits] = mesh.wireSpacingLimitsMm.min;
  MaxLimit[kWireSpacingLimits] = mesh.wireSpacingLimitsMm.max;
  MinLimit[kWireDiameterLimits] = mesh.wireDiameterLimitsMm.min;
  MaxLimit[kWireDiameterLimits] = mesh.wireDiameterLimitsMm.max;
  v[kWireSpacing] = mesh.rows.wireSpacingMm;
  v[kWireDiameter] = mesh.rows.wireDiameterMm;
  Mesh.LeakageDb = mesh.leakageDb;
  Mesh.GainLossDb = mesh.gainLossDb;
  Mesh.GroundNoiseK = mesh.groundNoiseK;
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
