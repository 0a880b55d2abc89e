/*
 * Works out the leakage of a wire mesh by entering the frequency, the spacing and the wire one
 * after another. The mesh computation runs again after each, because its result supplies the
 * limits for the next value and the rows to carry forward. The order matters: the spacing's limits
 * follow from the frequency, and the wire's from the spacing.
 */
#include "design/mesh_design.h"

#include "calc/dish.h"
#include "calc/mesh.h"
#include "design/limit_check.h"
#include "design/private/trapped.h"

namespace tarvone {

namespace {

// The mesh calculator's computation, with the wire and spacing limits as the screen
// shows and keeps them.
struct MeshEntry {
  MeshComputation mesh;
  Limits wireSpacingLimitsMm;
  Limits wireDiameterLimitsMm;
};

MeshEntry Computed(const MeshRows& rows) {
  const MeshComputation mesh = Trapped([&] { return ComputeMesh(rows); });
  // The range check and the refusal's text both take their limit from these shown figures, so they
  // agree.
  return {mesh, ShownLimits(mesh.wireSpacingLimitsMm), ShownLimits(mesh.wireDiameterLimitsMm)};
}

}  // namespace

Designed<MeshDesign> DesignMesh(const MeshInputs& inputs) {
  if (auto refusal = CheckFinite({{DesignInput::Frequency, inputs.frequencyGhz},
                                  {DesignInput::WireDiameter, inputs.wireDiameterMm},
                                  {DesignInput::WireSpacing, inputs.wireSpacingMm}})) {
    return *refusal;
  }
  if (auto refusal = CheckWithin(DesignInput::Frequency, inputs.frequencyGhz, kFrequencyLimitsGhz,
                                 kFrequencyWords)) {
    return *refusal;
  }
  // The screen's start values with the frequency, then the spacing, then the wire, each
  // against the limits the one before leaves.
  MeshRows rows;
  rows.frequencyGhz = inputs.frequencyGhz;
  // This pass still has the start values for spacing and wire, so only its limits and rows are
  // used, not its leakage.
  MeshEntry entry = Computed(rows);
  const std::string at = " at " + LimitShown(entry.mesh.rows.frequencyGhz) + " GHz";
  if (auto refusal =
          CheckWithin(DesignInput::WireSpacing, inputs.wireSpacingMm, entry.wireSpacingLimitsMm,
                      {"the closest spacing", "the widest spacing", " mm",
                       at + " (0.02 wavelengths)", at + " (0.2 wavelengths)"})) {
    return *refusal;
  }
  // The rows are taken back from the computation, not from the ones sent in, so any change it made
  // to them is kept.
  rows = entry.mesh.rows;
  rows.wireSpacingMm = inputs.wireSpacingMm;
  entry = Computed(rows);
  const std::string forSpacing =
      " for a spacing of " + LimitShown(entry.mesh.rows.wireSpacingMm) + " mm";
  // By S/25 and S/3, a spacing of 25 mm allows wire from 1 mm to about 8.33 mm.
  if (auto refusal =
          CheckWithin(DesignInput::WireDiameter, inputs.wireDiameterMm, entry.wireDiameterLimitsMm,
                      {"the thinnest wire", "the thickest wire", " mm", forSpacing + " (S/25)",
                       forSpacing + " (S/3)"})) {
    return *refusal;
  }
  rows = entry.mesh.rows;
  rows.wireDiameterMm = inputs.wireDiameterMm;
  // Only this last pass has all three inputs in place, so the results below must be read after it.
  entry = Computed(rows);

  MeshDesign mesh;
  mesh.frequencyGhz = entry.mesh.rows.frequencyGhz;
  mesh.wireDiameterMm = entry.mesh.rows.wireDiameterMm;
  mesh.wireSpacingMm = entry.mesh.rows.wireSpacingMm;
  // The computation's sign is turned here to give the leakage as the screen shows it; the gain
  // loss is passed on unchanged.
  mesh.leakageDb = -entry.mesh.leakageDb;
  mesh.gainLossDb = entry.mesh.gainLossDb;
  mesh.groundNoiseK = entry.mesh.groundNoiseK;
  mesh.frequencyLimitsGhz = kFrequencyLimitsGhz;
  mesh.wireSpacingLimitsMm = entry.wireSpacingLimitsMm;
  mesh.wireDiameterLimitsMm = entry.wireDiameterLimitsMm;
  return mesh;
}

}  // namespace tarvone
