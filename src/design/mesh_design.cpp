/*
 * Works out mesh leakage by filling the shared calculator tables in stages. The frequency is
 * stored and computed first because the spacing limits follow from it, then the spacing because
 * the wire limits follow from that, and the wire last. A refused value returns before it is
 * stored. The tables are global, so two designs must not run at once.
 */
#include "design/mesh_design.h"

#include "design/limit_check.h"
#include "entry/limit_text.h"
#include "entry/parameter_tables.h"
#include "mesh/mesh_compute.h"
#include "shell/shell_state.h"

namespace tarvone {

namespace {

// The mesh calculator's computation with the wire and spacing limits kept as shown.
void ComputeMesh() {
  MeshComputeValues();
  for (int slot : {kWireDiameterLimits, kWireSpacingLimits}) {
    // Repeated after each computation, so a check compares with the same figure its message
    // prints.
    KeepLimitAsShown(MaxLimit[slot]);
    KeepLimitAsShown(MinLimit[slot]);
  }
}

Limits LimitsOf(int slot) {
  return {MinLimit[slot], MaxLimit[slot]};
}

}  // namespace

Designed<MeshDesign> DesignMesh(const MeshInputs& inputs) {
  if (auto refusal = CheckFinite({{DesignInput::Frequency, inputs.frequencyGhz},
                                  {DesignInput::WireDiameter, inputs.wireDiameterMm},
                                  {DesignInput::WireSpacing, inputs.wireSpacingMm}})) {
    return *refusal;
  }
  ResetProgramState();
  if (auto refusal = CheckWithin(DesignInput::Frequency, inputs.frequencyGhz,
                                 LimitsOf(kMeshFrequencyLimits), kFrequencyWords)) {
    return *refusal;
  }
  MeshValue[kMeshFrequency] = inputs.frequencyGhz;
  ComputeMesh();
  const std::string at = " at " + LimitShown(MeshValue[kMeshFrequency]) + " GHz";
  // At 1.296 GHz the wavelength is about 231.3 mm, so the spacing may run from about 4.6 to 46.3
  // mm and 23.1 mm passes.
  if (auto refusal =
          CheckWithin(DesignInput::WireSpacing, inputs.wireSpacingMm, LimitsOf(kWireSpacingLimits),
                      {"the closest spacing", "the widest spacing", " mm",
                       at + " (0.02 wavelengths)", at + " (0.2 wavelengths)"})) {
    return *refusal;
  }
  MeshValue[kWireSpacing] = inputs.wireSpacingMm;
  ComputeMesh();
  const std::string forSpacing = " for a spacing of " + LimitShown(MeshValue[kWireSpacing]) + " mm";
  // A spacing of 23.1 mm allows wire from about 0.92 to 7.7 mm, so 1.54 mm passes.
  if (auto refusal = CheckWithin(DesignInput::WireDiameter, inputs.wireDiameterMm,
                                 LimitsOf(kWireDiameterLimits),
                                 {"the thinnest wire", "the thickest wire", " mm",
                                  forSpacing + " (S/25)", forSpacing + " (S/3)"})) {
    return *refusal;
  }
  MeshValue[kWireDiameter] = inputs.wireDiameterMm;
  // The results read below depend on the wire too, so they need this last run.
  ComputeMesh();

  MeshDesign mesh;
  mesh.frequencyGhz = MeshValue[kMeshFrequency];
  mesh.wireDiameterMm = MeshValue[kWireDiameter];
  mesh.wireSpacingMm = MeshValue[kWireSpacing];
  // The sign is turned here to give the negative figure the screen shows.
  mesh.leakageDb = -Mesh.LeakageDb;
  mesh.gainLossDb = Mesh.GainLossDb;
  mesh.groundNoiseK = Mesh.GroundNoiseK;
  mesh.frequencyLimitsGhz = LimitsOf(kMeshFrequencyLimits);
  mesh.wireSpacingLimitsMm = LimitsOf(kWireSpacingLimits);
  mesh.wireDiameterLimitsMm = LimitsOf(kWireDiameterLimits);
  return mesh;
}

}  // namespace tarvone
