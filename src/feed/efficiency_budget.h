// How well a feed suits a prime-focus dish: the shares of the ideal gain that survive
// spillover past the rim, the uneven (tapered) light on the aperture, the feed's shadow
// and the surface error, the gain that follows, and the F/D (or cos^N exponent) at
// which the feed does best.
#pragma once

#include "feed/feed_pattern.h"

namespace tarvone {

// The F/D the budget is for: from 0.05 (the rim 157 degrees off the feed's axis, a dish
// deeper than any made) to 10 (2.9 degrees, longer than any). Nearer 0 the rim reaches
// 180 degrees, where the aperture's field tan(t/2) has no bound.
inline constexpr Extended kLeastBudgetFd = Extended(1) / 20;
inline constexpr Extended kMostBudgetFd = 10;

// The rim's half-angle seen from the focus, psi0 = 2 atan(1 / (4 F/D)), radians.
Extended RimHalfAngle(Extended fd);
// Its inverse: the F/D whose rim is rim radians off the feed's axis, 1 / (4 tan(rim / 2)).
Extended FdOfRimHalfAngle(Extended rim);

// The share of the feed's power that falls within the rim.
Extended Spillover(const FeedPattern& feed, Extended rim);
// Illumination efficiency: 2 |int F tan(t/2)|^2 / (tan^2(psi0/2) int P sin t), both
// integrals to the rim, P the radiated power (so a cross-polar share counts as lost).
Extended Taper(const FeedPattern& feed, Extended rim);
// Spillover times taper, the aperture efficiency of the feed on this dish.
Extended SpilloverTaper(const FeedPattern& feed, Extended rim);
// The three at once, from one integral of each kind (the same values).
struct RimShares {
  Extended spillover = 0;
  Extended taper = 0;
  Extended spilloverTaper = 0;
  Extended apertureField = 0;  // int F tan(t/2) to the rim
};
RimShares SharesAtRim(const FeedPattern& feed, Extended rim);
// (1 - C)^2, C the share of the aperture-field integral inside the shadow's angle
// 2 atan(d / (4 f)); shadowRatio is d / D.
Extended Blockage(const FeedPattern& feed, Extended fd, Extended shadowRatio);
// Ruze: exp(-(4 pi e / lambda)^2), e the rms surface error.
Extended RuzeSurface(Extended rmsM, Extended wavelengthM);

// The level of a field against the axis in dB: its magnitude counts (past a null the
// field turns over in phase, still carrying power), and a null reads as the floor of
// -100 dB, so every level is a number.
Extended FieldLevelDb(Extended field, Extended onAxis);
// The feed's co-polar field at the rim against its axis, in dB, as FieldLevelDb reads it;
// the space loss from focus to rim against focus to vertex, 20 log10((1 + cos psi0) / 2),
// adds to it.
Extended EdgeTaperDb(const FeedPattern& feed, Extended rim);
Extended SpaceLossDb(Extended rim);

// The exponent of cos^N from a -10 dB full beamwidth, N = -1 / log10(cos(bw / 2)), and
// back.
Extended ExponentForBeamwidth(Extended beamwidthDeg);
Extended BeamwidthForExponent(Extended exponent);

struct BestFit {
  Extended value = 0;       // the best F/D, or the best N
  Extended efficiency = 0;  // spillover x taper there
};
// The F/D with the largest spillover x taper for this feed, with the rim at most at
// the end of its pattern.
BestFit BestFd(const FeedPattern& feed);
// The cos^N exponent with the largest spillover x taper on a dish of this F/D.
BestFit BestCosineExponent(Extended fd);

// What the budget needs of the dish; a length of 0 leaves its part out.
struct BudgetDish {
  Extended fd = 0;
  Extended diameterM = 0;    // 0: no gain and no blockage
  Extended wavelengthM = 0;  // 0: no gain and no surface loss
  Extended surfaceRmsM = 0;
  Extended shadowM = 0;  // diameter of the central shadow
};

struct EfficiencyBudget {
  Extended rimAngleDeg = 0;  // psi0, the half-angle
  Extended spillover = 0;
  Extended taper = 0;
  Extended spilloverTaper = 0;
  Extended blockage = 1;
  Extended surface = 1;
  Extended total = 0;
  Extended gainDbi = 0;      // 10 log10(total (pi D / lambda)^2); 0 without D, lambda
  Extended gain55Dbi = 0;    // the same at a flat 55 %
  Extended edgeTaperDb = 0;  // the feed's own at the rim
  Extended edgeTaperWithSpaceDb = 0;
};

EfficiencyBudget ComputeBudget(const FeedPattern& feed, const BudgetDish& dish);

}  // namespace tarvone
