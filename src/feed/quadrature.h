// Definite integrals of smooth pieces, to a relative 1e-12: the feed budget's integrals
// over the feed's pattern, which may be kinked (a measured pattern between its samples)
// or have an infinite slope at an end (cos^N with N under 2, at 90 degrees).
#pragma once

#include <functional>
#include <vector>

#include "numeric/extended.h"

namespace tarvone {

using Integrand = std::function<Extended(Extended)>;

// The integral of f from a to b. Breaks inside (a, b) are where f may have a kink; each
// piece between them is integrated on its own. Globally adaptive: the piece with the
// largest error estimate (16-point Gauss-Legendre over it against the same over its two
// halves) is halved until the estimates together are below 1e-12 of the sum.
Extended Integrate(const Integrand& f, Extended a, Extended b,
                   const std::vector<Extended>& breaks = {});

// Two integrands at once, which share their costly parts (a pattern's level, the angle's
// sine): the integrals of both from a to any x up to b, after one adaptive pass over
// [a, b] that leaves pieces with errors together below 1e-12 of each whole integral. An
// integral to x is the sum of the pieces below x and the 16-point rule over the part of
// x's piece below x, so a search over x costs 16 values of f a step, not an integral.
struct IntegrandPair {
  Extended first = 0;
  Extended second = 0;
};
using PairIntegrand = std::function<IntegrandPair(Extended)>;

class RunningIntegrals {
 public:
  RunningIntegrals() = default;
  RunningIntegrals(const PairIntegrand& f, Extended a, Extended b,
                   const std::vector<Extended>& breaks);
  bool Empty() const { return starts_.empty(); }
  // From a to x, x held to [a, b]; f is the integrand the table was made of.
  IntegrandPair To(const PairIntegrand& f, Extended x) const;
  IntegrandPair Total() const { return total_; }

 private:
  std::vector<Extended> starts_;       // the pieces, from a, rising; each ends at the next
  Extended end_ = 0;                   // b
  std::vector<IntegrandPair> before_;  // the integrals from a to each piece's start
  IntegrandPair total_;
};

}  // namespace tarvone
