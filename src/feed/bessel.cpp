#include "feed/bessel.h"

#include <cmath>
#include <numbers>

namespace tarvone {
namespace {

// The series' terms grow to about e^u / (pi u) before they fall, so at u = 18 some six
// of the 19 digits of a long double go in cancellation; Hankel's expansion there has
// its smallest term near e^(-2u), far below that.
constexpr long double kSeriesLimit = 18.0L;

// sum over k of (-1)^k (u/2)^(2k) / (k! (k + order)!) times weight(k), which is 1 for
// J0 and J1 / (u/2) and (2k + 1) / 2 for J1'.
template <typename Weight>
long double PowerSeries(long double u, int order, Weight weight) {
  const long double x = (u / 2) * (u / 2);
  long double term = 1.0L;
  for (int j = 1; j <= order; ++j) term /= j;
  long double sum = 0.0L;
  for (int k = 0; k < 200; ++k) {
    const long double add = term * weight(k);
    sum += add;
    if (k > x && std::fabs(add) <= 1e-21L * std::fabs(sum)) break;
    term *= -x / ((k + 1.0L) * (k + 1.0L + order));
  }
  return sum;
}

// Hankel: J_n(u) = sqrt(2 / (pi u)) (P cos chi - Q sin chi), chi = u - (n/2 + 1/4) pi,
// with the terms a_k = (mu - 1)(mu - 9)...(mu - (2k - 1)^2) / (k! 8^k u^k), mu = 4 n^2,
// summed while they still fall.
long double Hankel(long double u, int order) {
  const long double mu = 4.0L * order * order;
  long double p = 1.0L;
  long double q = 0.0L;
  long double term = 1.0L;
  long double last = 1.0L;
  for (int k = 1; k < 200; ++k) {
    const long double odd = 2.0L * k - 1.0L;
    term *= (mu - odd * odd) / (k * 8.0L * u);
    if (std::fabs(term) >= last) break;
    last = std::fabs(term);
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
  const long double chi = u - (order / 2.0L + 0.25L) * std::numbers::pi_v<long double>;
  return std::sqrt(2.0L / (std::numbers::pi_v<long double> * u)) *
         (p * std::cos(chi) - q * std::sin(chi));
}

}  // namespace

long double BesselJ0(long double u) {
  u = std::fabs(u);
  if (u < kSeriesLimit) return PowerSeries(u, 0, [](int) { return 1.0L; });
  return Hankel(u, 0);
}

long double BesselJ1(long double u) {
  const long double sign = u < 0 ? -1.0L : 1.0L;
  u = std::fabs(u);
  if (u < kSeriesLimit) return sign * (u / 2) * PowerSeries(u, 1, [](int) { return 1.0L; });
  return sign * Hankel(u, 1);
}

long double BesselJ1Prime(long double u) {
  u = std::fabs(u);  // J1' is even
  if (u < kSeriesLimit) {
    return PowerSeries(u, 1, [](int k) { return (2.0L * k + 1.0L) / 2.0L; });
  }
  return BesselJ0(u) - BesselJ1(u) / u;
}

}  // namespace tarvone
