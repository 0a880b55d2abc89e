#include "feed/bessel.h"

#include "numeric/portable_math.h"

namespace tarvone {
namespace {

// The series' terms grow to about e^u / (pi u) before they fall, so at u = 18 some six
// of the 19 digits of the extended format go in cancellation; Hankel's expansion there has
// its smallest term near e^(-2u), far below that.
constexpr Extended kSeriesLimit = 18.0L;

// sum over k of (-1)^k (u/2)^(2k) / (k! (k + order)!) times weight(k), which is 1 for
// J0 and J1 / (u/2) and (2k + 1) / 2 for J1'. The whole factors are formed as ints and
// taken into Extended once (exact either way; where long double is the quadruple format,
// its arithmetic is far slower than Extended's).
template <typename Weight>
Extended PowerSeries(Extended u, int order, Weight weight) {
  const Extended x = (u / 2) * (u / 2);
  Extended term = 1.0L;
  for (int j = 1; j <= order; ++j) term /= j;
  Extended sum = 0.0L;
  for (int k = 0; k < 200; ++k) {
    const Extended add = term * weight(k);
    sum += add;
    if (k > x && Fabs(add) <= 1e-21L * Fabs(sum)) break;
    term *= -x / Extended((k + 1) * (k + 1 + order));
  }
  return sum;
}

// Hankel: J_n(u) = sqrt(2 / (pi u)) (P cos chi - Q sin chi), chi = u - (n/2 + 1/4) pi,
// with the terms a_k = (mu - 1)(mu - 9)...(mu - (2k - 1)^2) / (k! 8^k u^k), mu = 4 n^2,
// summed while they still fall.
void HankelTerms(Extended u, int order, Extended& pOut, Extended& qOut) {
  const Extended mu = 4 * order * order;
  Extended p = 1.0L;
  Extended q = 0.0L;
  Extended term = 1.0L;
  Extended last = 1.0L;
  for (int k = 1; k < 200; ++k) {
    const Extended odd = 2 * k - 1;
    term *= (mu - odd * odd) / (Extended(8 * k) * u);
    if (Fabs(term) >= last) break;
    last = Fabs(term);
    // a_1 and a_2 belong to Q and P with the signs +, -; the pattern repeats every four.
    switch (k % 4) {
      case 1:
        q += term;
        break;
      case 2:
        p -= term;
        break;
      case 3:
        q -= term;
        break;
      default:
        p += term;
        break;
    }
    if (last < 1e-22L) break;
  }
  pOut = p;
  qOut = q;
}

Extended Hankel(Extended u, int order) {
  Extended p = 0;
  Extended q = 0;
  HankelTerms(u, order, p, q);
  const Extended chi = u - (order / 2.0L + 0.25L) * kPiExtended;
  Extended sine = 0;
  Extended cosine = 0;
  portable::SinCos(chi, sine, cosine);
  return portable::Sqrt(2.0L / (kPiExtended * u)) * (p * cosine - q * sine);
}

}  // namespace

Extended BesselJ0(Extended u) {
  u = Fabs(u);
  if (u < kSeriesLimit) return PowerSeries(u, 0, [](int) { return 1.0L; });
  return Hankel(u, 0);
}

Extended BesselJ1(Extended u) {
  const Extended sign = u < 0 ? -1.0L : 1.0L;
  u = Fabs(u);
  if (u < kSeriesLimit) return sign * (u / 2) * PowerSeries(u, 1, [](int) { return 1.0L; });
  return sign * Hankel(u, 1);
}

Extended BesselJ1Prime(Extended u) {
  u = Fabs(u);  // J1' is even
  if (u < kSeriesLimit) {
    return PowerSeries(u, 1, [](int k) { return Extended(2 * k + 1) / 2; });
  }
  return BesselJ0(u) - BesselJ1(u) / u;
}

void BesselJ1AndPrime(Extended u, Extended& j1, Extended& j1Prime) {
  const Extended sign = u < 0 ? -1.0L : 1.0L;
  u = Fabs(u);
  if (u < kSeriesLimit) {
    // The two series of PowerSeries at once: the same terms, two weights.
    const Extended x = (u / 2) * (u / 2);
    Extended term = 1.0L;
    Extended sum = 0.0L;
    Extended sumPrime = 0.0L;
    for (int k = 0; k < 200; ++k) {
      const Extended addPrime = term * (Extended(2 * k + 1) / 2);
      sum += term;
      sumPrime += addPrime;
      if (k > x && Fabs(addPrime) <= 1e-21L * Fabs(sumPrime) && Fabs(term) <= 1e-21L * Fabs(sum)) {
        break;
      }
      term *= -x / Extended((k + 1) * (k + 2));
    }
    j1 = sign * (u / 2) * sum;
    j1Prime = sumPrime;
    return;
  }
  // J0 and J1 from one sine and cosine: chi1 = chi0 - pi / 2.
  Extended p0 = 0;
  Extended q0 = 0;
  Extended p1 = 0;
  Extended q1 = 0;
  HankelTerms(u, 0, p0, q0);
  HankelTerms(u, 1, p1, q1);
  Extended sine = 0;
  Extended cosine = 0;
  portable::SinCos(u - 0.25L * kPiExtended, sine, cosine);
  const Extended scale = portable::Sqrt(2.0L / (kPiExtended * u));
  const Extended j0 = scale * (p0 * cosine - q0 * sine);
  const Extended j1Value = scale * (p1 * sine + q1 * cosine);
  j1 = sign * j1Value;
  j1Prime = j0 - j1Value / u;
}

}  // namespace tarvone
