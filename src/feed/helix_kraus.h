// The axial-mode helix's beam by Kraus's empirical formulas (Antennas, 2nd ed., ch. 7),
// C the circumference and S = C tan(pitch) the turn spacing in wavelengths, N the turns:
// the half-power beamwidth 52 / (C sqrt(N S)) degrees, the first nulls 115 / (C sqrt(N S))
// apart, and the power pattern cos^n with that beamwidth, n = log 0.5 / log cos(HPBW / 2),
// which the budget takes for its pattern. The formulas were fitted for C from 3/4 to 4/3,
// a pitch of 12 to 14 degrees and more than 3 turns.
#pragma once

#include <string>
#include <vector>

#include "numeric/extended.h"

namespace tarvone {

inline constexpr Extended kHelixDefaultPitchDeg = 13;
inline constexpr Extended kHelixDefaultCircumference = 1;  // wavelengths
inline constexpr Extended kHelixLeastTurns = 1;
inline constexpr Extended kHelixMostTurns = 40;
inline constexpr Extended kHelixLeastPitchDeg = 5;
inline constexpr Extended kHelixMostPitchDeg = 25;
inline constexpr Extended kHelixLeastCircumference = 0.75L;
inline constexpr Extended kHelixMostCircumference = 4.0L / 3;
// Kraus's beamwidth of a short, tight helix can pass 180 degrees, which no pattern in
// front of a ground plane has.
inline constexpr Extended kHelixWidestBeamwidthDeg = 180;
// The ground plane (or the cup's floor) at least this many wavelengths across.
inline constexpr Extended kHelixGroundWavelengths = 0.75L;

struct HelixBeam {
  Extended spacingWavelengths = 0;
  Extended halfPowerBeamwidthDeg = 0;
  Extended firstNullsDeg = 0;
  Extended cosExponent = 0;  // 0 when the beamwidth is 180 degrees or more
};

HelixBeam KrausBeam(Extended turns, Extended pitchDeg, Extended circumference);
// Why a helix of these is no feed, or empty: turns, pitch or circumference outside their
// ranges, or a beam wider than 180 degrees.
std::string HelixLimit(Extended turns, Extended pitchDeg, Extended circumference);
// What the figures of a helix within the limits but outside Kraus's fit are worth.
std::vector<std::string> HelixNotes(Extended turns, Extended pitchDeg);

}  // namespace tarvone
