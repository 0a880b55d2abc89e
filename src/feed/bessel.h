// Bessel functions of the first kind of orders 0 and 1 and the derivative of J1, in the
// extended format, for the open waveguide's TE11 pattern. The standard library's cyl_bessel_j is
// not in every library the program is built with (the web page's has none), so these are
// the program's own: the power series near the origin and Hankel's asymptotic expansion
// far from it, each where it keeps about 13 significant digits or more.
#pragma once

#include "numeric/extended.h"

namespace tarvone {

// The first zero of J1', the TE11 mode's cut-off k a of a round waveguide (1.8412).
inline constexpr Extended kTe11CutOff = 1.841183781340659271L;
// The first zero of J0, the TM01 mode's cut-off k a (2.4048).
inline constexpr Extended kTm01CutOff = 2.404825557695772769L;

Extended BesselJ0(Extended u);
Extended BesselJ1(Extended u);
Extended BesselJ1Prime(Extended u);  // dJ1/du
// J1 and J1' together, for about the cost of one.
void BesselJ1AndPrime(Extended u, Extended& j1, Extended& j1Prime);

}  // namespace tarvone
