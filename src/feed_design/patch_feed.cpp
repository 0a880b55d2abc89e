/*
 * Designs a rectangular patch on a substrate. PatchLineModel gives the size, from which
 * Conductances integrates the radiation of the two slots to get the edge resistance, and this
 * places the 50 ohm feed point. The same size gives the pattern, from which the 10 dB widths, the
 * equivalent cos^N and the best F/D are read. A frequency or substrate beyond the limits is
 * refused before any of this; lesser troubles become notes.
 */
#include "feed_design/patch_feed.h"

#include "feed/bessel.h"
#include "feed/efficiency_budget.h"
#include "feed/quadrature.h"
#include "numeric/extended_math.h"

namespace tarvone {

namespace {

constexpr Extended kPi = kPiExtended;
constexpr Extended kDegree = kPi / 180;
constexpr Extended kLeastGhz = 0.1L;
constexpr Extended kMostGhz = 50;
// In wavelengths. Heights outside this range get a note, not a refusal.
constexpr Extended kModelHeightFrom = 0.003L, kModelHeightTo = 0.05L;

Extended Sinc(Extended x) {
  // At zero the quotient would be 0 / 0. Below 1e-4 the first term left out of the series, x^4 /
  // 120, is under 1e-18.
  if (Fabs(x) < 1e-4L) return 1 - x * x / 6;
  return Sin(x) / x;
}

// The full width between the points 10 dB down, or none when the field stays above.
template <typename F>
std::optional<Extended> TenDbWidth(F field) {
  // The function gives a field, not a power, so 10 dB down is 10^-0.5 = 0.316, whose square is
  // 0.1.
  const Extended level = Pow(10.0L, -0.5L);
  Extended lo = 0, hi = kPi / 2;
  if (field(hi) >= level) return std::nullopt;
  // Bisection: hi stays below the level and lo moves only to angles at or above it. Eighty
  // halvings shrink the quarter turn to about 1e-24 radians.
  for (int i = 0; i < 80; ++i) {
    const Extended mid = (lo + hi) / 2;
    (field(mid) >= level ? lo : hi) = mid;
  }
  // The mean of lo and hi is the angle to one side, doubled for the full width: 0.9 radians gives
  // 103.1 degrees.
  return 2 * (lo + hi) / 2 / kDegree;
}

// The slot's conductance G1 and the mutual one G12 (Balanis 14-12, 14-18), integrals of
// theta from 0 to pi, here twice the half to pi / 2 as both are symmetric about it.
struct SlotConductances {
  Extended g1 = 0;
  Extended g12 = 0;
};
SlotConductances Conductances(Extended k0, Extended w, Extended l) {
  const auto slot = [k0, w](Extended t) {
    const Extended c = Cos(t), s = Sin(t);
    const Extended x = k0 * w / 2;
    // sin(x cos t) / cos t, which is x at t = pi / 2.
    const Extended f = x * Sinc(x * c);
    return f * f * s * s * s;
  };
  const Extended i1 = 2 * Integrate(slot, 0, kPi / 2);
  // The mutual term is the same integrand weighted by J0 of the slots' distance in radians times
  // sin t.
  const Extended i12 =
      2 * Integrate([&](Extended t) { return slot(t) * BesselJ0(k0 * l * Sin(t)); }, 0, kPi / 2);
  const Extended scale = 1 / (120 * kPi * kPi);
  return {i1 * scale, i12 * scale};
}

}  // namespace

FeedDesigned<PatchDesign> DesignPatch(const PatchInputs& in) {
  if (!(in.frequencyGhz >= kLeastGhz && in.frequencyGhz <= kMostGhz)) {
    return FeedDesignRefusal{FeedDesignInput::Frequency, "is outside 0.1 to 50 GHz",
                             ": the patch is a feed for the microwave bands"};
  }
  const Extended wl = WavelengthM(in.frequencyGhz) * 1000;
  // Checked before the line model runs, so that it only sees a substrate within the limits. The
  // height flag decides which of the two inputs is blamed.
  if (const auto limit = SubstrateLimit(in.substrate, wl)) {
    return FeedDesignRefusal{
        limit->height ? FeedDesignInput::SubstrateHeight : FeedDesignInput::Permittivity,
        limit->what, limit->why};
  }
  const Extended h = SubstrateHeightMm(in.substrate, wl);
  PatchDesign p;
  p.frequencyGhz = in.frequencyGhz;
  p.wavelengthMm = wl;
  p.substrate = in.substrate;
  p.heightMm = h;
  const PatchSize size = PatchLineModel(in.substrate.permittivity, h, wl);
  const Extended w = size.width, l = size.length, dl = size.lengthExtension;
  const Extended eff = size.effectivePermittivity;
  p.widthMm = w;
  p.effectivePermittivity = eff;
  p.lengthExtensionMm = dl;
  p.lengthMm = l;
  const Extended k0 = 2 * kPi / wl;
  const SlotConductances g = Conductances(k0, w, l);
  p.edgeResistanceOhm = 1 / (2 * (g.g1 + g.g12));
  // An edge of 200 ohm gives Acos(0.5) = pi / 3, so the feed sits a third of L in; exactly 50 ohm
  // gives the edge itself. Below 50 the cosine would have to exceed 1, so the feed point is left
  // empty.
  if (p.edgeResistanceOhm >= kPatchFeedOhm) {
    p.feedFromEdgeMm = l / kPi * Acos(Sqrt(kPatchFeedOhm / p.edgeResistanceOhm));
  } else {
    p.notes.push_back(
        "the edge resistance is below 50 ohm: no point inside the patch gives "
        "50 ohm, feed it through a matching section");
  }
  p.groundWidthMm = PatchGroundWidthMm(size, h);
  p.groundLengthMm = PatchGroundLengthMm(size, h);
  p.groundShadowMm = PatchGroundShadowMm(size, h);

  p.pattern = PatchPattern(size, h, wl);
  p.eTenDbWidthDeg = TenDbWidth([&](Extended t) { return p.pattern.EPlane(t); });
  p.hTenDbWidthDeg = TenDbWidth([&](Extended t) { return p.pattern.HPlane(t); });
  // cos^N radiates 1 / (N + 1) of its on-axis power's worth: the N of the same directivity.
  p.cosExponent = 1 / p.pattern.TotalPower() - 1;
  p.best = BestFiguresOf(p.pattern);
  if (!p.eTenDbWidthDeg) {
    p.notes.push_back(
        "the E-plane field stays within 10 dB of the axis out to 90 degrees on "
        "an infinite ground plane: a dish for it spills much past its rim");
  }
  // A 1.6 mm substrate is 0.013 wavelengths at 2.4 GHz and gets no note, but 0.053 at 10 GHz,
  // which does.
  if (h < kModelHeightFrom * wl || h > kModelHeightTo * wl) {
    p.notes.push_back("the height is " + GeneralFormText(h / wl, 3) +
                      " wavelengths, outside 0.003 to 0.05 where the transmission-line "
                      "model is closest: check the resonance on the finished patch");
  }
  if (in.substrate.kind == SubstrateKind::Fr4 && in.frequencyGhz > kFr4HighestGoodGhz) {
    p.notes.push_back(
        "FR4's loss makes it a poor receive feed above about 2.4 GHz: its loss "
        "adds noise ahead of the preamplifier; use air or a low-loss laminate");
  }
  // Added to every patch, after any notes on its particular troubles.
  p.notes.push_back(
      "linear polarisation; for circular, cut two opposite corners of a square "
      "patch (about 2 to 3 % of its area in all) and feed it on a diagonal's "
      "side, an arrangement to tune on the finished patch");
  return p;
}

}  // namespace tarvone
