// A feed's far-field pattern as the dish sees it: the E- and H-plane field against the
// angle off the feed's axis (radians), with nothing beyond the angle the pattern ends
// at. A feed whose planes differ is taken as a body of revolution: its co-polar field
// is (E + H) / 2 and its radiated power (E^2 + H^2) / 2, so cross-polar power is lost.
#pragma once

#include <vector>

#include "feed/quadrature.h"
#include "numeric/extended.h"

namespace tarvone {

// One line of a measured or simulated pattern: levels in dB, relative to any reference.
struct PatternSample {
  Extended angleDeg = 0;
  Extended ePlaneDb = 0;
  Extended hPlaneDb = 0;  // the E-plane level again when only one was given
};

class FeedPattern {
 public:
  // Power pattern cos^N(theta) up to 90 degrees, nothing behind; N > 0. Its total power is
  // 1 / (N + 1) and its power within an angle in closed form too. closedFormTotal: for a
  // search that makes a pattern of every N it tries, no table of its field's integral.
  static FeedPattern Cosine(Extended exponent, bool closedFormTotal = false);
  // An open round waveguide in its TE11 mode, no flange, reflection ignored. The inside
  // diameter in wavelengths must be above the TE11 cut-off, 1.8412 / pi = 0.586.
  static FeedPattern OpenWaveguide(Extended diameterWavelengths);
  // A rectangular patch on an infinite ground plane by the cavity model: two radiating
  // slots of height h and width W, Le = L + 2 dL apart; each argument is k0 / 2 times h,
  // W and Le. E(t) = s(kh cos t) cos(kLe sin t), H(t) = cos t s(kh cos t) s(kW sin t),
  // s(x) = sin x / x against its value on the axis; nothing behind the ground plane.
  static FeedPattern PatchCavity(Extended kh, Extended kw, Extended kle);
  // Samples from 0 degrees, the angles rising; levels interpolated linearly in dB.
  static FeedPattern Measured(std::vector<PatternSample> samples);

  Extended EPlane(Extended theta) const;
  Extended HPlane(Extended theta) const;
  Extended CoPolar(Extended theta) const;
  Extended Power(Extended theta) const;
  // EPlane and HPlane at once, the parts they share worked out once.
  void Planes(Extended theta, Extended& e, Extended& h) const;
  // Made by the same maker from the same inputs, so alike in every figure to the bit.
  bool SameAs(const FeedPattern& other) const;

  Extended EndAngle() const { return end_; }  // radians; no power beyond
  // Angles where the pattern may have a kink, for the integrals.
  const std::vector<Extended>& Kinks() const { return kinks_; }
  // The integral of Power(theta) sin(theta) over the whole pattern.
  Extended TotalPower() const { return totalPower_; }
  // From 0 to angle: first the integral of Power(t) sin t, the power radiated within the
  // angle, then that of CoPolar(t) tan(t / 2), the field it lays on the aperture.
  IntegrandPair IntegralsTo(Extended angle) const;

 private:
  enum class Kind { Cosine, OpenWaveguide, PatchCavity, Measured };
  FeedPattern() = default;
  void Finish(bool integrateTotal = true);
  Extended Interpolated(Extended theta, bool hPlane) const;
  IntegrandPair Integrands(Extended theta) const;
  void WaveguidePlanes(Extended theta, Extended& e, Extended& h) const;
  IntegrandPair TableIntegrands(Extended theta) const;

  Kind kind_ = Kind::Cosine;
  Extended exponent_ = 0;               // cos: the power pattern's N
  Extended ka_ = 0;                     // open waveguide: k a
  Extended beta_ = 0;                   // open waveguide: b / k of the TE11 mode
  Extended kh_ = 0, kw_ = 0, kle_ = 0;  // patch: k0 / 2 times h, W and Le
  std::vector<PatternSample> samples_;
  std::vector<Extended> sampleAngles_;  // radians
  Extended end_ = 0;
  std::vector<Extended> kinks_;
  Extended totalPower_ = 0;
  // Over the angle; for cos^N over s = 1 - cos t, and none in a search over N.
  RunningIntegrals integrals_;
  bool planesEqual_ = false;  // HPlane is EPlane: computed once
};

}  // namespace tarvone
