#include "feed/feed_pattern.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "feed/bessel.h"
#include "feed/quadrature.h"
#include "numeric/extended_math.h"
#include "numeric/portable_math.h"

namespace tarvone {
namespace {

constexpr Extended kPi = kPiExtended;

Extended Radians(Extended degrees) {
  return degrees * kPi / 180.0L;
}

Extended Sinc(Extended x) {
  if (Fabs(x) < 1e-4L) return 1.0L - x * x / 6;
  return portable::Sin(x) / x;
}

}  // namespace

FeedPattern FeedPattern::Cosine(Extended exponent, bool closedFormTotal) {
  if (!(exponent > 0) || !IsFinite(exponent)) {
    throw std::invalid_argument("cos^N feed: N must be above 0");
  }
  FeedPattern pattern;
  pattern.kind_ = Kind::Cosine;
  pattern.exponent_ = exponent;
  pattern.planesEqual_ = true;
  pattern.end_ = kPi / 2;
  pattern.Finish(!closedFormTotal);
  if (closedFormTotal) pattern.totalPower_ = 1 / (exponent + 1);
  return pattern;
}

FeedPattern FeedPattern::OpenWaveguide(Extended diameterWavelengths) {
  const Extended ka = kPi * diameterWavelengths;
  if (!(ka > kTe11CutOff) || !IsFinite(ka)) {
    throw std::invalid_argument("open waveguide: diameter below the TE11 cut-off");
  }
  FeedPattern pattern;
  pattern.kind_ = Kind::OpenWaveguide;
  pattern.ka_ = ka;
  pattern.beta_ = Sqrt(1.0L - (kTe11CutOff / ka) * (kTe11CutOff / ka));
  pattern.end_ = kPi;
  pattern.Finish();
  return pattern;
}

FeedPattern FeedPattern::Measured(std::vector<PatternSample> samples) {
  if (samples.size() < 2 || samples.front().angleDeg != 0) {
    throw std::invalid_argument("measured pattern: at least two samples from 0 degrees");
  }
  FeedPattern pattern;
  pattern.kind_ = Kind::Measured;
  for (const PatternSample& sample : samples) {
    pattern.sampleAngles_.push_back(Radians(sample.angleDeg));
  }
  if (!std::is_sorted(pattern.sampleAngles_.begin(), pattern.sampleAngles_.end())) {
    throw std::invalid_argument("measured pattern: angles not in order");
  }
  pattern.planesEqual_ = std::all_of(samples.begin(), samples.end(), [](const PatternSample& s) {
    return s.ePlaneDb == s.hPlaneDb;
  });
  pattern.samples_ = std::move(samples);
  pattern.end_ = pattern.sampleAngles_.back();
  pattern.kinks_ = pattern.sampleAngles_;
  pattern.Finish();
  return pattern;
}

void FeedPattern::Finish(bool integrateTotal) {
  if (kind_ == Kind::Cosine) kinks_ = {kPi / 2};
  if (!integrateTotal) return;
  totalPower_ =
      Integrate([this](Extended t) { return Power(t) * portable::Sin(t); }, 0, end_, kinks_);
}

Extended FeedPattern::Interpolated(Extended theta, bool hPlane) const {
  const auto above = std::upper_bound(sampleAngles_.begin(), sampleAngles_.end(), theta);
  const std::size_t i =
      std::clamp<std::size_t>(above - sampleAngles_.begin(), 1, sampleAngles_.size() - 1);
  const Extended t0 = sampleAngles_[i - 1];
  const Extended t1 = sampleAngles_[i];
  const PatternSample& s0 = samples_[i - 1];
  const PatternSample& s1 = samples_[i];
  const Extended db0 = hPlane ? s0.hPlaneDb : s0.ePlaneDb;
  const Extended db1 = hPlane ? s1.hPlaneDb : s1.ePlaneDb;
  // Two samples at one angle are a step; either level is the level there.
  const Extended share = t1 > t0 ? (theta - t0) / (t1 - t0) : 0.0L;
  return portable::Pow(10.0L, (db0 + share * (db1 - db0)) / 20.0L);
}

FeedPattern FeedPattern::PatchCavity(Extended kh, Extended kw, Extended kle) {
  if (!(kh > 0 && kw > 0 && kle > 0) || !IsFinite(kh + kw + kle)) {
    throw std::invalid_argument("patch: its sizes must be above 0");
  }
  FeedPattern pattern;
  pattern.kind_ = Kind::PatchCavity;
  pattern.kh_ = kh;
  pattern.kw_ = kw;
  pattern.kle_ = kle;
  pattern.end_ = kPi / 2;
  pattern.Finish();
  return pattern;
}

Extended FeedPattern::EPlane(Extended theta) const {
  if (theta < 0 || theta > end_) return 0;
  switch (kind_) {
    case Kind::Cosine:
      return portable::Pow(std::max<Extended>(portable::Cos(theta), 0.0L), exponent_ / 2);
    case Kind::OpenWaveguide: {
      // E(t) = (1 + (b/k) cos t) J1(u) / u, u = k a sin t; J1(u) / u is 1/2 at u = 0.
      const Extended u = ka_ * portable::Sin(theta);
      const Extended j1OverU = Fabs(u) < 1e-9L ? 0.5L - u * u / 16 : BesselJ1(u) / u;
      return (1.0L + beta_ * portable::Cos(theta)) * j1OverU;
    }
    case Kind::PatchCavity:
      return Sinc(kh_ * portable::Cos(theta)) / Sinc(kh_) *
             Fabs(portable::Cos(kle_ * portable::Sin(theta)));
    case Kind::Measured:
      return Interpolated(theta, false);
  }
  return 0;
}

Extended FeedPattern::HPlane(Extended theta) const {
  if (theta < 0 || theta > end_) return 0;
  switch (kind_) {
    case Kind::Cosine:
      return EPlane(theta);
    case Kind::OpenWaveguide: {
      // H(t) = ((b/k) + cos t) J1'(u) / (1 - (u / u11)^2), u11 = 1.8412 the zero of J1':
      // at u = u11 both vanish, and the quotient goes to u11 J1(u11) (1 - 1/u11^2) / 2.
      const Extended u = ka_ * portable::Sin(theta);
      const Extended off = u - kTe11CutOff;
      Extended shape = 0;
      if (Fabs(off) < 1e-7L) {
        shape =
            kTe11CutOff * BesselJ1(kTe11CutOff) * (1.0L - 1.0L / (kTe11CutOff * kTe11CutOff)) / 2;
      } else {
        shape = BesselJ1Prime(u) / (1.0L - (u / kTe11CutOff) * (u / kTe11CutOff));
      }
      return (beta_ + portable::Cos(theta)) * shape;
    }
    case Kind::PatchCavity:
      return portable::Cos(theta) * Sinc(kh_ * portable::Cos(theta)) / Sinc(kh_) *
             Fabs(Sinc(kw_ * portable::Sin(theta)));
    case Kind::Measured:
      return Interpolated(theta, true);
  }
  return 0;
}

Extended FeedPattern::CoPolar(Extended theta) const {
  const Extended e = EPlane(theta);
  const Extended h = planesEqual_ ? e : HPlane(theta);
  return (e + h) / 2;
}

Extended FeedPattern::Power(Extended theta) const {
  const Extended e = EPlane(theta);
  const Extended h = planesEqual_ ? e : HPlane(theta);
  return (e * e + h * h) / 2;
}

}  // namespace tarvone
