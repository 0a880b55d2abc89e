/*
 * Sizes a round waveguide feed around one number, the inside diameter in wavelengths. DesignCan
 * takes that number from a given diameter, from a search against the dish's F/D, or from a
 * default, in that order of precedence. The guide wavelength, the probe, the lengths and the
 * pattern then all follow from it. Input out of range ends the design at once with a refusal,
 * while a can that works but is awkward is returned with notes. The F/D search stays between the
 * two mode cut-offs; a given diameter may lie above the second.
 */
#include "feed_design/can_feed.h"

#include <algorithm>

#include "feed/bessel.h"
#include "feed/efficiency_budget.h"
#include "feed/golden_section.h"
#include "numeric/extended_math.h"

namespace tarvone {

namespace {

constexpr Extended kLeastGhz = 0.1L;
constexpr Extended kMostGhz = 50;
constexpr Extended kMostWavelengths = 10;
constexpr Extended kLeastFd = 0.25L;
constexpr Extended kMostFd = 1.5L;
// The search for the best can at an F/D keeps this far above the TE11 cut-off, where the
// guide wavelength is three times the free one; closer, the probe's place runs away.
constexpr Extended kSearchAboveCutOff = 1.06L;

std::string Fixed(Extended value, int decimals) {
  return FixedFormText(value, 0, decimals);
}

// Golden-section search for the largest of a function with one peak on [lo, hi], after a
// coarse scan that finds the peak's neighbourhood.
template <typename F>
Extended LargestOn(F f, Extended lo, Extended hi) {
  // Thirteen samples in twelve equal steps. The strict comparison below keeps the lower of two
  // equal samples.
  constexpr int kScan = 12;
  int bestAt = 0;
  Extended bestValue = f(lo);
  for (int i = 1; i <= kScan; ++i) {
    const Extended v = f(lo + (hi - lo) * i / kScan);
    if (v > bestValue) bestValue = v, bestAt = i;
  }
  // The bracket is one step either side of the best sample, held to the range: a best at step 5
  // gives steps 4 to 6, a best at step 0 gives steps 0 to 1. With a single peak, it must lie in
  // there.
  const Extended a = lo + (hi - lo) * std::max(0, bestAt - 1) / kScan;
  const Extended b = lo + (hi - lo) * std::min(kScan, bestAt + 1) / kScan;
  int steps = 0;
  const Extended x = GoldenSectionPeak(
      f, a, b,
      [&steps, lo, hi](Extended from, Extended to) {
        // Stops after 60 steps, or once the bracket is no wider than 1e-7 of the whole range.
        // Written as a negation, the width test also stops on a NaN.
        return steps++ >= 60 || !(to - from > 1e-7L * (hi - lo));
      },
      true);
  // An end of the range may be the largest (the best can is outside the TE11-only range).
  if (bestAt == 0 && f(lo) >= f(x)) return lo;
  // Returning the bound itself, not a point close to it, lets DesignCan recognise a best at the
  // end of the range by comparison.
  if (bestAt == kScan && f(hi) >= f(x)) return hi;
  return x;
}

}  // namespace

Extended CanGuideWavelength(Extended wavelength, Extended diameter) {
  // The diameter must be above cut-off: at it share is 1 and the division is by zero, and below it
  // the root is of a negative number. For a can 0.70 wavelengths across, the cut-off wavelength is
  // 1.194 wavelengths, share is 0.837 and the result is 1.83 wavelengths.
  const Extended cutOff = kPiExtended / kTe11CutOff * diameter;
  const Extended share = wavelength / cutOff;
  return wavelength / Sqrt(1 - share * share);
}

FeedDesigned<CanDesign> DesignCan(const CanInputs& inputs) {
  // The negated form refuses a NaN as well, since every comparison with it is false. The range
  // tests on the diameter and the F/D do the same.
  if (!(inputs.frequencyGhz >= kLeastGhz && inputs.frequencyGhz <= kMostGhz)) {
    return FeedDesignRefusal{FeedDesignInput::Frequency, "is outside 0.1 to 50 GHz",
                             ": the can is a feed for the microwave bands"};
  }
  const Extended wavelengthMm = WavelengthM(inputs.frequencyGhz) * 1000;
  // Both cut-offs as diameters in wavelengths, about 0.5861 and 0.7655, so they compare directly
  // with across.
  const Extended te11 = kTe11CutOff / kPiExtended, tm01 = kTm01CutOff / kPiExtended;
  CanDesign can;
  can.frequencyGhz = inputs.frequencyGhz;
  can.wavelengthMm = wavelengthMm;
  can.te11CutOffMm = te11 * wavelengthMm;
  can.tm01CutOffMm = tm01 * wavelengthMm;
  Extended across = kCanDefaultWavelengths;
  if (inputs.diameterMm) {
    // A given diameter takes precedence: an F/D given with it does not size the can and only asks
    // for the figures at that F/D further down.
    across = *inputs.diameterMm / wavelengthMm;
    if (!(across > te11)) {
      return FeedDesignRefusal{FeedDesignInput::CanDiameter,
                               "is not above the TE11 cut-off, " + Fixed(can.te11CutOffMm, 2) +
                                   " mm (" + Fixed(te11, 4) + " wavelengths) at " +
                                   Fixed(inputs.frequencyGhz, 3) + " GHz",
                               ": no wave travels in a smaller can"};
    }
    if (!(across <= kMostWavelengths)) {
      return FeedDesignRefusal{FeedDesignInput::CanDiameter,
                               "is above " + Fixed(kMostWavelengths * wavelengthMm, 1) +
                                   " mm, 10 wavelengths at " + Fixed(inputs.frequencyGhz, 3) +
                                   " GHz",
                               ": a can that large beams far inside any dish's rim"};
    }
  } else if (inputs.fdRatio) {
    const Extended fd = *inputs.fdRatio;
    if (!(fd >= kLeastFd && fd <= kMostFd)) {
      return FeedDesignRefusal{FeedDesignInput::FdRatio, "is outside 0.25 to 1.5",
                               ": the dishes a can feeds lie between"};
    }
    const Extended rim = RimHalfAngle(fd);
    const auto product = [rim](Extended d) {
      return SpilloverTaper(FeedPattern::OpenWaveguide(d), rim);
    };
    // Searches from about 0.621 wavelengths (0.5861 x 1.06) to 0.7655.
    across = LargestOn(product, te11 * kSearchAboveCutOff, tm01);
    if (across >= tm01) {
      can.notes.push_back("a larger can would suit F/D " + Fixed(fd, 3) +
                          " better, but above the TM01 cut-off it carries TM01 too: the "
                          "largest TE11-only can is given");
    } else if (across <= te11 * kSearchAboveCutOff) {
      can.notes.push_back("a smaller can would suit F/D " + Fixed(fd, 3) +
                          " better, but so near the TE11 cut-off the guide wavelength grows "
                          "without bound: the smallest practical can is given");
    }
  }
  can.diameterWavelengths = across;
  // A given diameter is kept as it came, not rebuilt from across, which could change its last
  // digits.
  can.diameterMm = inputs.diameterMm ? *inputs.diameterMm : across * wavelengthMm;
  // At 2.4 GHz the default can is 87.4 mm across with a guide wavelength of 228.4 mm. That puts
  // the probe 57.1 mm from the back, 31.2 mm long, in a can at least 171.3 mm long.
  can.guideWavelengthMm = CanGuideWavelength(wavelengthMm, can.diameterMm);
  can.probeFromBackMm = can.guideWavelengthMm / 4;
  can.probeLengthMm = wavelengthMm / 4;
  can.leastLengthMm = kCanLengthGuideWavelengths * can.guideWavelengthMm;
  can.circumferenceMm = kPiExtended * can.diameterMm;
  can.pattern = FeedPattern::OpenWaveguide(across);
  if (inputs.fdRatio) can.atFd = FiguresAt(can.pattern, *inputs.fdRatio);
  can.best = BestFiguresOf(can.pattern);
  // Only a given diameter gets here, as the search ends at tm01 and the comparison is strict. The
  // strict test below likewise passes over the search's lower end, so neither note repeats one
  // from the search.
  if (across > tm01) {
    can.notes.push_back("the can is above the TM01 cut-off (" + Fixed(can.tm01CutOffMm, 2) +
                        " mm, " + Fixed(tm01, 4) +
                        " wavelengths): a TM01 mode it may carry is not in the pattern and "
                        "spoils the feed's symmetry");
  }
  if (across < te11 * kSearchAboveCutOff) {
    can.notes.push_back("the can is close to the TE11 cut-off: the guide wavelength is " +
                        Fixed(can.guideWavelengthMm / wavelengthMm, 2) +
                        " wavelengths and the probe's place is critical");
  }
  return can;
}

}  // namespace tarvone
