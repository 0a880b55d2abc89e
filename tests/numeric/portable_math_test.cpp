// The portable elementary functions, made of the basic operations alone, against the same
// functions taken in the quadruple format and rounded once (within half a unit in the
// last place): a few units at most over the arguments the feed's integrals and searches
// take, and the exact values where there are some.
#include "numeric/portable_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "numeric/wide_math.h"

namespace tarvone {
namespace {

using Quad = __float128;

// |a - b| in units of the extended format's last place at b.
long double Ulps(long double a, long double b) {
  if (a == b) return 0;
  int e = 0;
  std::frexp(b, &e);
  return std::fabs(a - b) / std::ldexp(1.0L, e - 64);
}

struct Function {
  const char* name;
  std::function<long double(long double)> portable;
  std::function<Quad(Quad)> reference;
  long double from, to;  // arguments drawn evenly in between
  bool logarithmic;      // or evenly in the logarithm
};

TEST(PortableMathTest, WithinFourUnitsInTheLastPlace) {
  const Function functions[] = {
      {"exp", portable::Exp, [](Quad x) { return numeric::ExtendedExp(x); }, -700, 700, false},
      {"exp_small", portable::Exp, [](Quad x) { return numeric::ExtendedExp(x); }, -1, 1, false},
      {"log", portable::Log,
       [](Quad x) { return numeric::ExtendedLog(x, numeric::kLn2Extended<Quad>); }, 1e-300L, 1e300L,
       true},
      {"log_near_1", portable::Log,
       [](Quad x) { return numeric::ExtendedLog(x, numeric::kLn2Extended<Quad>); }, 0.5L, 2, false},
      {"log10", portable::Log10,
       [](Quad x) { return numeric::ExtendedLog(x, numeric::kLog10Of2Extended<Quad>); }, 1e-30L,
       1e30L, true},
      {"sin", portable::Sin, [](Quad x) { return numeric::ExtendedSin(x); }, -40, 40, false},
      {"cos", portable::Cos, [](Quad x) { return numeric::ExtendedCos(x); }, -40, 40, false},
      {"tan", portable::Tan, [](Quad x) { return numeric::ExtendedTan(x); }, -1.5L, 1.5L, false},
      {"atan", portable::Atan, [](Quad x) { return numeric::ExtendedAtan(x); }, -8, 8, false},
      {"atan_wide", portable::Atan, [](Quad x) { return numeric::ExtendedAtan(x); }, 1e-20L, 1e20L,
       true},
      {"acos", portable::Acos, [](Quad x) { return numeric::ExtendedAcos(x); }, -0.999L, 1, false},
  };
  std::mt19937_64 random(20270102);
  for (const Function& f : functions) {
    std::uniform_real_distribution<long double> draw(f.logarithmic ? std::log(f.from) : f.from,
                                                     f.logarithmic ? std::log(f.to) : f.to);
    long double worst = 0;
    long double worstAt = 0;
    for (int i = 0; i < 20000; ++i) {
      const long double x = f.logarithmic ? std::exp(draw(random)) : draw(random);
      const long double want = static_cast<long double>(f.reference(static_cast<Quad>(x)));
      const long double ulps = Ulps(f.portable(x), want);
      if (ulps > worst) {
        worst = ulps;
        worstAt = x;
      }
    }
    EXPECT_LE(worst, 4.0L) << f.name << " at " << static_cast<double>(worstAt);
  }
}

TEST(PortableMathTest, PowAsTheFeedTakesIt) {
  // cos^N of the integrals (a cosine to a half N up to 302) and 10^(-1/N) of the beamwidth.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<long double> base(1e-6L, 1);
  std::uniform_real_distribution<long double> power(0.005L, 302);
  long double worst = 0;
  for (int i = 0; i < 20000; ++i) {
    const long double x = base(random);
    const long double y = power(random);
    const long double want =
        static_cast<long double>(numeric::ExtendedPow(static_cast<Quad>(x), static_cast<Quad>(y)));
    if (want > 1e-4900L) worst = std::max(worst, Ulps(portable::Pow(x, y), want));
  }
  // e^(y ln x): the logarithm's last bit grows with |y ln x| (here up to some 4000).
  EXPECT_LE(worst, 2048.0L);
}

TEST(PortableMathTest, ExactWhereTheValueIs) {
  EXPECT_EQ(portable::Exp(0), 1.0L);
  EXPECT_EQ(portable::Log(1), 0.0L);
  EXPECT_EQ(portable::Log10(1000), 3.0L);
  EXPECT_EQ(portable::Log10(1), 0.0L);
  EXPECT_EQ(portable::Sin(0), 0.0L);
  EXPECT_EQ(portable::Cos(0), 1.0L);
  EXPECT_EQ(portable::Atan(0), 0.0L);
  EXPECT_EQ(portable::Acos(1), 0.0L);
  EXPECT_EQ(portable::Pow(7, 0), 1.0L);
  EXPECT_EQ(portable::Pow(1, 1e300L), 1.0L);
  EXPECT_EQ(portable::Pow(0, 2.5L), 0.0L);
  EXPECT_EQ(portable::Pow(-2, 3), -8.0L);
  EXPECT_EQ(portable::Sqrt(2.25L), 1.5L);
  EXPECT_EQ(portable::Log(0), -HUGE_VALL);
  EXPECT_EQ(portable::Exp(-20000), 0.0L);
  EXPECT_EQ(portable::Exp(20000), HUGE_VALL);
  EXPECT_TRUE(std::isnan(portable::Log(-1)));
  EXPECT_TRUE(std::isnan(portable::Acos(1.5L)));
  EXPECT_TRUE(std::isnan(portable::Pow(-2, 0.5L)));
  EXPECT_TRUE(std::isnan(portable::Sin(HUGE_VALL)));
}

}  // namespace
}  // namespace tarvone
