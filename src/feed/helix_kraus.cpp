/*
 * Turns a helix's turns, pitch and circumference into a beamwidth and the exponent of a matching
 * cosine power pattern. The limit check runs the same beam calculation after its range checks, so
 * that it can also refuse a beam too wide for a ground plane. Helices that pass may still get
 * notes where the formulas are being stretched. Nothing is kept between calls.
 */
#include "feed/helix_kraus.h"

#include "numeric/portable_math.h"

namespace tarvone {

namespace {

constexpr Extended kDegree = kPiExtended / 180;
constexpr Extended kFittedPitchFrom = 12, kFittedPitchTo = 14;

std::string Fixed(Extended value, int decimals) {
  return FixedFormText(value, 0, decimals);
}

}  // namespace

// Ten turns at 13 degrees and C = 1 give a spacing of 0.231, a root of 1.519, a half-power
// beamwidth of 34.2 degrees, first nulls 75.7 degrees apart and an exponent of about 15.3. The
// arguments are not checked here, and a root of 0 would be divided by.
HelixBeam KrausBeam(Extended turns, Extended pitchDeg, Extended circumference) {
  HelixBeam beam;
  beam.spacingWavelengths = circumference * portable::Tan(pitchDeg * kDegree);
  const Extended root = circumference * portable::Sqrt(turns * beam.spacingWavelengths);
  beam.halfPowerBeamwidthDeg = 52 / root;
  beam.firstNullsDeg = 115 / root;
  // At 180 degrees the half angle is 90, where the cosine reaches 0 and its logarithm has no
  // finite value, so the exponent keeps its 0.
  if (beam.halfPowerBeamwidthDeg < kHelixWidestBeamwidthDeg) {
    beam.cosExponent = portable::Log(0.5L) /
                       portable::Log(portable::Cos(beam.halfPowerBeamwidthDeg / 2 * kDegree));
  }
  return beam;
}

std::string HelixLimit(Extended turns, Extended pitchDeg, Extended circumference) {
  if (!(turns >= kHelixLeastTurns && turns <= kHelixMostTurns)) {
    return "the turns are outside 1 to 40: fewer is no axial-mode helix, and more beams "
           "narrower than any dish's rim asks for";
  }
  if (!(pitchDeg >= kHelixLeastPitchDeg && pitchDeg <= kHelixMostPitchDeg)) {
    return "the pitch is outside 5 to 25 degrees: the axial mode's formulas are fitted at 12 "
           "to 14 degrees, and far from them the helix is no longer an axial-mode radiator";
  }
  if (!(circumference >= kHelixLeastCircumference && circumference <= kHelixMostCircumference)) {
    return "the circumference is outside 0.75 to 1.33 wavelengths: the helix radiates in its "
           "axial mode only between";
  }
  // This comes last because the ranges above keep the root positive. One turn at 5 degrees gives
  // about 176 degrees at C = 1 and passes, but about 271 at C = 0.75 and is refused.
  const HelixBeam beam = KrausBeam(turns, pitchDeg, circumference);
  if (!(beam.halfPowerBeamwidthDeg < kHelixWidestBeamwidthDeg)) {
    return "the turns give a half-power beamwidth of " + Fixed(beam.halfPowerBeamwidthDeg, 0) +
           " degrees by Kraus's formula at a pitch of " + Fixed(pitchDeg, 1) +
           " degrees and C = " + Fixed(circumference, 2) +
           ": a beam in front of the ground plane is narrower than 180; give more turns, or a "
           "larger pitch or circumference";
  }
  return "";
}

std::vector<std::string> HelixNotes(Extended turns, Extended pitchDeg) {
  std::vector<std::string> notes;
  if (pitchDeg < kFittedPitchFrom || pitchDeg > kFittedPitchTo) {
    notes.push_back("a pitch of " + Fixed(pitchDeg, 1) +
                    " degrees is outside 12 to 14, where Kraus's formulas were fitted: the "
                    "figures are rougher");
  }
  // Independent of the pitch's note, so a helix can get both; exactly 3 turns still counts as
  // outside the fit.
  if (turns <= 3) {
    notes.push_back("Kraus's formulas were fitted for more than 3 turns: with " + Fixed(turns, 1) +
                    " the figures are rougher");
  }
  return notes;
}

}  // namespace tarvone
