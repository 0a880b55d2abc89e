/*
 * Designs an axial-mode helix from its pitch, its circumference in wavelengths and its number of
 * turns. DesignHelix checks the shape first, then takes the turns as given or tries each whole
 * number against the dish's F/D. KrausBeam supplies the beamwidth and the cos^N exponent, and that
 * exponent makes the pattern from which the dish figures come. All of this works in wavelengths;
 * millimetres are added at the end, and only when there is a frequency.
 */
#include "feed_design/helix_feed.h"

#include "feed/efficiency_budget.h"
#include "numeric/extended_math.h"

namespace tarvone {

namespace {

constexpr Extended kLeastGhz = 0.1L;
constexpr Extended kMostGhz = 50;
constexpr Extended kLeastFd = 0.25L, kMostFd = 1.5L;

std::string Fixed(Extended value, int decimals) {
  return FixedFormText(value, 0, decimals);
}

}  // namespace

const char* const kHelixSenseRule =
    "the dish reverses the sense of circular polarisation: wind the helix opposite to the "
    "sense wanted from the dish (a right-hand helix, clockwise seen from behind it, for "
    "left-hand circular from the dish)";

FeedDesigned<HelixDesign> DesignHelix(const HelixInputs& in) {
  // Zero means no frequency, not one out of range. A NaN is unequal to zero, so it goes on to the
  // range test and is refused there.
  const bool sized = in.frequencyGhz != 0;
  if (sized && !(in.frequencyGhz >= kLeastGhz && in.frequencyGhz <= kMostGhz)) {
    return FeedDesignRefusal{FeedDesignInput::Frequency, "is outside 0.1 to 50 GHz",
                             ": the helix is a feed for the microwave bands"};
  }
  if (!(in.pitchDeg >= kHelixLeastPitchDeg && in.pitchDeg <= kHelixMostPitchDeg)) {
    return FeedDesignRefusal{FeedDesignInput::Pitch, "is outside 5 to 25 degrees",
                             ": the axial mode's formulas are fitted at 12 to 14 degrees, and "
                             "far from them the helix is no longer an axial-mode radiator"};
  }
  if (!(in.circumferenceWavelengths >= kHelixLeastCircumference &&
        in.circumferenceWavelengths <= kHelixMostCircumference)) {
    return FeedDesignRefusal{FeedDesignInput::Circumference, "is outside 0.75 to 1.33 wavelengths",
                             ": the helix radiates in its axial mode only between"};
  }
  const Extended c = in.circumferenceWavelengths;
  // S = C tan(pitch) does not depend on the turns, so a beam of one turn is enough to get it.
  const Extended s = KrausBeam(1, in.pitchDeg, c).spacingWavelengths;
  const auto hpbwOf = [&](Extended turns) {
    return KrausBeam(turns, in.pitchDeg, c).halfPowerBeamwidthDeg;
  };
  HelixDesign h;
  if (in.turns) {
    // Given turns need not be whole, unlike those the search below picks.
    if (!(*in.turns >= kHelixLeastTurns && *in.turns <= kHelixMostTurns)) {
      return FeedDesignRefusal{FeedDesignInput::Turns, "is outside 1 to 40 turns",
                               ": fewer is no axial-mode helix, and more beams narrower than "
                               "any dish's rim asks for"};
    }
    h.turns = *in.turns;
    const Extended hpbw = hpbwOf(h.turns);
    // Few turns on a small, flat helix push the formula past what a beam can be. At C = 0.75 and a
    // pitch of 5 degrees S is 0.0656, so one turn gives about 271 degrees, while three give about
    // 156.
    if (!(hpbw < kHelixWidestBeamwidthDeg)) {
      return FeedDesignRefusal{
          FeedDesignInput::Turns,
          "gives a half-power beamwidth of " + Fixed(hpbw, 0) + " degrees by Kraus's formula",
          " at a pitch of " + Fixed(in.pitchDeg, 1) + " degrees and C = " + Fixed(c, 2) +
              ": a beam in front of the ground plane is narrower than 180; give more turns, "
              "or a larger pitch or circumference"};
    }
  } else if (in.fdRatio) {
    if (!(*in.fdRatio >= kLeastFd && *in.fdRatio <= kMostFd)) {
      return FeedDesignRefusal{FeedDesignInput::FdRatio, "is outside 0.25 to 1.5",
                               ": the dishes a helix feeds lie between"};
    }
    // The whole number of turns with the largest spillover x taper on this dish.
    const Extended rim = RimHalfAngle(*in.fdRatio);
    // Below any spillover x taper, so the first number of turns that passes the beamwidth test is
    // always taken.
    Extended bestValue = -1;
    for (int n = static_cast<int>(kHelixLeastTurns); n <= static_cast<int>(kHelixMostTurns); ++n) {
      const HelixBeam beam = KrausBeam(n, in.pitchDeg, c);
      // Too wide a beam is skipped here rather than refused, because more turns narrow it.
      if (!(beam.halfPowerBeamwidthDeg < kHelixWidestBeamwidthDeg)) continue;
      const Extended exponent = beam.cosExponent;
      const Extended value = SpilloverTaper(FeedPattern::Cosine(exponent, true), rim);
      // A tie keeps the fewer turns.
      if (value > bestValue) bestValue = value, h.turns = n;
    }
    // A best at either end of the scan means that the limit on turns, not the dish, decided it.
    if (h.turns == kHelixMostTurns || h.turns == kHelixLeastTurns) {
      h.notes.push_back("F/D " + Fixed(*in.fdRatio, 3) + " would be suited better by " +
                        (h.turns == kHelixMostTurns ? "more" : "fewer") +
                        " turns than the helix may have");
    }
  } else {
    return FeedDesignRefusal{FeedDesignInput::Turns, "is not given",
                             ": give the turns, or the dish's F/D for the turns that suit it"};
  }
  h.frequencyGhz = in.frequencyGhz;
  h.pitchDeg = in.pitchDeg;
  h.circumferenceWavelengths = c;
  h.spacingWavelengths = s;
  // Worked out afresh for the settled turns, so given and searched turns share one path from here.
  const HelixBeam beam = KrausBeam(h.turns, in.pitchDeg, c);
  h.halfPowerBeamwidthDeg = beam.halfPowerBeamwidthDeg;
  h.firstNullsDeg = beam.firstNullsDeg;
  // Ten turns at C = 1 and a pitch of 13 degrees have S = 0.2309, which gives 34.6 or 15.4 dBi
  // here and 27.7 or 14.4 dBi by the cautious fit.
  h.directivity = 15 * h.turns * c * c * s;
  h.directivityDbi = 10 * Log10(h.directivity);
  h.directivity12Dbi = 10 * Log10(12 * h.turns * c * c * s);
  h.cosExponent = beam.cosExponent;
  h.impedanceOhm = 140 * c;
  h.cup = in.cup;
  // Without a frequency every length keeps its initial zero.
  if (sized) {
    const Extended wl = WavelengthM(in.frequencyGhz) * 1000;
    h.wavelengthMm = wl;
    h.circumferenceMm = c * wl;
    h.diameterMm = h.circumferenceMm / kPiExtended;
    h.spacingMm = s * wl;
    h.axialLengthMm = h.turns * h.spacingMm;
    // One turn unrolled is the slope of a right triangle with the circumference as base and the
    // spacing as height: for C = 1 and S = 0.2309 wavelengths it is 1.026.
    h.turnLengthMm = Sqrt(h.circumferenceMm * h.circumferenceMm + h.spacingMm * h.spacingMm);
    h.wireLengthMm = h.turns * h.turnLengthMm;
    h.groundPlaneMm = kHelixGroundWavelengths * wl;
    if (in.cup) h.cupWallMm = kHelixCupWallWavelengths * wl;
  }
  h.pattern = FeedPattern::Cosine(h.cosExponent);
  // With both turns and an F/D given, the turns stand and the F/D only adds these figures.
  if (in.fdRatio) h.atFd = FiguresAt(h.pattern, *in.fdRatio);
  h.best = BestFiguresOf(h.pattern);
  for (std::string& note : HelixNotes(h.turns, in.pitchDeg)) h.notes.push_back(std::move(note));
  h.notes.push_back(kHelixSenseRule);
  return h;
}

}  // namespace tarvone
