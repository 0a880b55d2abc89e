#include "feed/feed_pattern.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "feed/bessel.h"
#include "feed/quadrature.h"
#include "numeric/portable_math.h"

namespace tarvone {
namespace {

constexpr Extended kPi = kPiExtended;

Extended Radians(Extended degrees) {
  return degrees * kPi / 180.0L;
}

// The aperture's field, F(t) tan(t/2), grows without bound towards 180 degrees; the table
// holds its integral to 179 degrees (past the deepest dish a search tries), and one
// further is taken on its own.
constexpr Extended kFieldTableEnd = 179 * kPiExtended / 180;

// cos^N's integrands over s = 1 - cos t: its power (1 - s)^N and its aperture's field
// (1 - s)^(N/2) / (2 - s), from one exponential.
IntegrandPair CosineIntegrands(Extended m, Extended s) {
  const Extended root = portable::Exp(m * portable::Log(1 - s));
  return {root * root, root / (2 - s)};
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
  pattern.Finish(false);
  pattern.totalPower_ = 1 / (exponent + 1);
  // The field's integral over s from 0 to 1 once, for a search over the rim; a search
  // over N takes each N's integral to its one rim instead.
  if (!closedFormTotal) {
    const Extended m = exponent / 2;
    pattern.integrals_ =
        RunningIntegrals([m](Extended s) { return CosineIntegrands(m, s); }, 0, 1, {});
  }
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
  pattern.beta_ = portable::Sqrt(1.0L - (kTe11CutOff / ka) * (kTe11CutOff / ka));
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
  std::vector<Extended> breaks = kinks_;
  breaks.push_back(kFieldTableEnd);
  integrals_ = RunningIntegrals([this](Extended t) { return TableIntegrands(t); }, 0, end_, breaks);
  totalPower_ = integrals_.Total().first;
}

IntegrandPair FeedPattern::TableIntegrands(Extended theta) const {
  IntegrandPair at = Integrands(theta);
  if (theta > kFieldTableEnd) at.second = 0;
  return at;
}

void FeedPattern::WaveguidePlanes(Extended theta, Extended& e, Extended& h) const {
  Extended sine = 0;
  Extended cosine = 0;
  portable::SinCos(theta, sine, cosine);
  const Extended u = ka_ * sine;
  Extended j1 = 0;
  Extended j1Prime = 0;
  BesselJ1AndPrime(u, j1, j1Prime);
  // E(t) = (1 + (b/k) cos t) J1(u) / u, u = k a sin t; J1(u) / u is 1/2 at u = 0.
  const Extended j1OverU = Fabs(u) < 1e-9L ? 0.5L - u * u / 16 : j1 / u;
  e = (1.0L + beta_ * cosine) * j1OverU;
  // H(t) = ((b/k) + cos t) J1'(u) / (1 - (u / u11)^2), u11 = 1.8412 the zero of J1':
  // at u = u11 both vanish, and the quotient goes to u11 J1(u11) (1 - 1/u11^2) / 2.
  const Extended off = u - kTe11CutOff;
  Extended shape = 0;
  if (Fabs(off) < 1e-7L) {
    shape = kTe11CutOff * BesselJ1(kTe11CutOff) * (1.0L - 1.0L / (kTe11CutOff * kTe11CutOff)) / 2;
  } else {
    shape = j1Prime / (1.0L - (u / kTe11CutOff) * (u / kTe11CutOff));
  }
  h = (beta_ + cosine) * shape;
}

void FeedPattern::Planes(Extended theta, Extended& e, Extended& h) const {
  if (kind_ == Kind::OpenWaveguide && theta >= 0 && theta <= end_) {
    WaveguidePlanes(theta, e, h);
    return;
  }
  e = EPlane(theta);
  h = planesEqual_ ? e : HPlane(theta);
}

bool FeedPattern::SameAs(const FeedPattern& other) const {
  const auto sameSample = [](const PatternSample& a, const PatternSample& b) {
    return a.angleDeg == b.angleDeg && a.ePlaneDb == b.ePlaneDb && a.hPlaneDb == b.hPlaneDb;
  };
  return kind_ == other.kind_ && exponent_ == other.exponent_ && ka_ == other.ka_ &&
         kh_ == other.kh_ && kw_ == other.kw_ && kle_ == other.kle_ &&
         integrals_.Empty() == other.integrals_.Empty() &&
         std::equal(samples_.begin(), samples_.end(), other.samples_.begin(), other.samples_.end(),
                    sameSample);
}

IntegrandPair FeedPattern::Integrands(Extended theta) const {
  Extended e = 0;
  Extended h = 0;
  Planes(theta, e, h);
  Extended sine = 0;
  Extended cosine = 0;
  portable::SinCos(theta / 2, sine, cosine);
  // sin t = 2 sin(t/2) cos(t/2), tan(t/2) = sin(t/2) / cos(t/2).
  return {(e * e + h * h) / 2 * (2 * sine * cosine), (e + h) / 2 * (sine / cosine)};
}

namespace {

// cos^N up to the angle t0: the power within it in closed form, (1 - cos^(N+1) t0) / (N + 1),
// and the aperture's field int cos^(N/2) t tan(t/2) dt with s = 1 - cos t as the integral
// of (1 - s)^(N/2) / (2 - s) from 0 to 2 sin^2(t0 / 2), one exponential a point.
IntegrandPair CosineIntegrals(Extended n, Extended to, const RunningIntegrals& table) {
  const Extended half = portable::Sin(to / 2);
  const Extended s0 = 2 * half * half;
  const Extended m = n / 2;
  const auto integrands = [m](Extended s) { return CosineIntegrands(m, s); };
  const Extended field =
      table.Empty() ? Integrate([&integrands](Extended s) { return integrands(s).second; }, 0, s0)
                    : table.To(integrands, s0).second;
  return {(1 - portable::Pow(1 - s0, n + 1)) / (n + 1), field};
}

}  // namespace

IntegrandPair FeedPattern::IntegralsTo(Extended angle) const {
  const Extended to = std::min(angle, end_);
  if (kind_ == Kind::Cosine) return CosineIntegrals(exponent_, to, integrals_);
  if (!integrals_.Empty()) {
    IntegrandPair integrals = integrals_.To([this](Extended t) { return TableIntegrands(t); }, to);
    if (to > kFieldTableEnd) {
      integrals.second =
          integrals_.To([this](Extended t) { return TableIntegrands(t); }, kFieldTableEnd).second +
          Integrate([this](Extended t) { return Integrands(t).second; }, kFieldTableEnd, to,
                    kinks_);
    }
    return integrals;
  }
  return {Integrate([this](Extended t) { return Integrands(t).first; }, 0, to, kinks_),
          Integrate([this](Extended t) { return Integrands(t).second; }, 0, to, kinks_)};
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
  // 10^(dB / 20) as e^(dB ln 10 / 20).
  return portable::Exp((db0 + share * (db1 - db0)) * (kLn10Extended / 20));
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
      Extended e = 0;
      Extended h = 0;
      WaveguidePlanes(theta, e, h);
      return e;
    }
    case Kind::PatchCavity: {
      Extended sine = 0;
      Extended cosine = 0;
      portable::SinCos(theta, sine, cosine);
      return Sinc(kh_ * cosine) / Sinc(kh_) * Fabs(portable::Cos(kle_ * sine));
    }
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
      Extended e = 0;
      Extended h = 0;
      WaveguidePlanes(theta, e, h);
      return h;
    }
    case Kind::PatchCavity: {
      Extended sine = 0;
      Extended cosine = 0;
      portable::SinCos(theta, sine, cosine);
      return cosine * Sinc(kh_ * cosine) / Sinc(kh_) * Fabs(Sinc(kw_ * sine));
    }
    case Kind::Measured:
      return Interpolated(theta, true);
  }
  return 0;
}

Extended FeedPattern::CoPolar(Extended theta) const {
  Extended e = 0;
  Extended h = 0;
  Planes(theta, e, h);
  return (e + h) / 2;
}

Extended FeedPattern::Power(Extended theta) const {
  Extended e = 0;
  Extended h = 0;
  Planes(theta, e, h);
  return (e * e + h * h) / 2;
}

}  // namespace tarvone
