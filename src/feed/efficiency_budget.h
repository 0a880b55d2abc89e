// How well a feed suits a prime-focus dish: the shares of the ideal gain that survive
// spillover past the rim, the uneven (tapered) light on the aperture, the feed's shadow
// and the surface error, the gain that follows, and the F/D (or cos^N exponent) at
// which the feed does best.
#pragma once

#include "feed/feed_pattern.h"

namespace tarvone {

// The rim's half-angle seen from the focus, psi0 = 2 atan(1 / (4 F/D)), radians.
long double RimHalfAngle(long double fd);

// The share of the feed's power that falls within the rim.
long double Spillover(const FeedPattern& feed, long double rim);
// Illumination efficiency: 2 |int F tan(t/2)|^2 / (tan^2(psi0/2) int P sin t), both
// integrals to the rim, P the radiated power (so a cross-polar share counts as lost).
long double Taper(const FeedPattern& feed, long double rim);
// Spillover times taper, the aperture efficiency of the feed on this dish.
long double SpilloverTaper(const FeedPattern& feed, long double rim);
// (1 - C)^2, C the share of the aperture-field integral inside the shadow's angle
// 2 atan(d / (4 f)); shadow_ratio is d / D.
long double Blockage(const FeedPattern& feed, long double fd, long double shadow_ratio);
// Ruze: exp(-(4 pi e / lambda)^2), e the rms surface error.
long double RuzeSurface(long double rms_m, long double wavelength_m);

// The level of a field against the axis in dB: its magnitude counts (past a null the
// field turns over in phase, still carrying power), and a null reads as the floor of
// -100 dB, so every level is a number.
long double FieldLevelDb(long double field, long double on_axis);
// The feed's co-polar field at the rim against its axis, in dB, as FieldLevelDb reads it;
// the space loss from focus to rim against focus to vertex, 20 log10((1 + cos psi0) / 2),
// adds to it.
long double EdgeTaperDb(const FeedPattern& feed, long double rim);
long double SpaceLossDb(long double rim);

// The exponent of cos^N from a -10 dB full beamwidth, N = -1 / log10(cos(bw / 2)), and
// back.
long double ExponentForBeamwidth(long double beamwidth_deg);
long double BeamwidthForExponent(long double exponent);

struct BestFit {
  long double value = 0;       // the best F/D, or the best N
  long double efficiency = 0;  // spillover x taper there
};
// The F/D with the largest spillover x taper for this feed, with the rim at most at
// the end of its pattern.
BestFit BestFd(const FeedPattern& feed);
// The cos^N exponent with the largest spillover x taper on a dish of this F/D.
BestFit BestCosineExponent(long double fd);

// What the budget needs of the dish; a length of 0 leaves its part out.
struct BudgetDish {
  long double fd = 0;
  long double diameter_m = 0;    // 0: no gain and no blockage
  long double wavelength_m = 0;  // 0: no gain and no surface loss
  long double surface_rms_m = 0;
  long double shadow_m = 0;  // diameter of the central shadow
};

struct EfficiencyBudget {
  long double rim_angle_deg = 0;  // psi0, the half-angle
  long double spillover = 0;
  long double taper = 0;
  long double spillover_taper = 0;
  long double blockage = 1;
  long double surface = 1;
  long double total = 0;
  long double gain_dbi = 0;       // 10 log10(total (pi D / lambda)^2); 0 without D, lambda
  long double gain_55_dbi = 0;    // the same at a flat 55 %
  long double edge_taper_db = 0;  // the feed's own at the rim
  long double edge_taper_with_space_db = 0;
};

EfficiencyBudget ComputeBudget(const FeedPattern& feed, const BudgetDish& dish);

}  // namespace tarvone
