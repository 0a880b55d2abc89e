// The integrator on integrals with known values: smooth, kinked at a given break, and
// with an infinite slope at an end, as cos^N with N under 2 has at 90 degrees.
#include "feed/quadrature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tarvone {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

TEST(QuadratureTest, KnownIntegrals) {
  EXPECT_NEAR(static_cast<double>(Integrate([](long double t) { return std::sin(t); }, 0, kPi)),
              2.0, 1e-15);
  // sqrt(x) from 0 to 1 is 2/3; its slope is infinite at 0.
  EXPECT_NEAR(static_cast<double>(Integrate([](long double x) { return std::sqrt(x); }, 0, 1)),
              2.0 / 3.0, 1e-12);
  // |x - 0.3| from 0 to 1 is (0.09 + 0.49) / 2, exact with the kink given.
  EXPECT_NEAR(static_cast<double>(
                  Integrate([](long double x) { return std::fabs(x - 0.3L); }, 0, 1, {0.3L})),
              0.29, 1e-15);
  // cos^a from 0 to pi/2 is sqrt(pi) Gamma((a + 1) / 2) / (2 Gamma(a / 2 + 1)).
  const long double a = 0.1L;
  const long double beta = std::sqrt(kPi) * std::tgamma((a + 1) / 2) / (2 * std::tgamma(a / 2 + 1));
  EXPECT_NEAR(static_cast<double>(
                  Integrate([a](long double t) { return std::pow(std::cos(t), a); }, 0, kPi / 2)),
              static_cast<double>(beta), 1e-11);
  EXPECT_EQ(Integrate([](long double) { return 1.0L; }, 1, 1), 0.0L);
}

}  // namespace
}  // namespace tarvone
