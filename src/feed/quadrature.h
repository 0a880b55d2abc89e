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

}  // namespace tarvone
