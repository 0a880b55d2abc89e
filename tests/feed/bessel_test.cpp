// The program's own J0, J1 and J1' against published zeros and table values, and
// against the standard library's cyl_bessel_j where the build has it.
#include "feed/bessel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvone {
namespace {

struct Zero {
  const char* name;
  long double (*function)(long double);
  long double at;
};

void PrintTo(const Zero& zero, std::ostream* os) {
  *os << zero.name;
}

class BesselZeroTest : public ::testing::TestWithParam<Zero> {};

// Zeros from the tables of Abramowitz and Stegun (9.5); those above 18 are reached by
// the asymptotic expansion, the others by the power series.
TEST_P(BesselZeroTest, VanishesAtThePublishedZero) {
  EXPECT_NEAR(static_cast<double>(GetParam().function(GetParam().at)), 0.0, 1e-13);
}

INSTANTIATE_TEST_SUITE_P(
    Zeros, BesselZeroTest,
    ::testing::Values(Zero{"J0_first", BesselJ0, kTm01CutOff},
                      Zero{"J0_third", BesselJ0, 8.653727912911012217L},
                      Zero{"J0_sixth", BesselJ0, 18.071063967910922543L},
                      Zero{"J0_seventh", BesselJ0, 21.211636629879258959L},
                      Zero{"J1_first", BesselJ1, 3.831705970207512316L},
                      Zero{"J1_fourth", BesselJ1, 13.323691936314223032L},
                      Zero{"J1_sixth", BesselJ1, 19.615858510468242021L},
                      Zero{"J1_seventh", BesselJ1, 22.760084380592771898L},
                      Zero{"J1prime_first", BesselJ1Prime, kTe11CutOff},
                      Zero{"J1prime_second", BesselJ1Prime, 5.331442773525032636L},
                      Zero{"J1prime_fifth", BesselJ1Prime, 14.863588633909033017L},
                      Zero{"J1prime_sixth", BesselJ1Prime, 18.015527862681804097L},
                      Zero{"J1prime_seventh", BesselJ1Prime, 21.164369859188787584L}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BesselTest, TableValues) {
  // Abramowitz and Stegun, table 9.1.
  EXPECT_NEAR(static_cast<double>(BesselJ0(1.0L)), 0.765197686557966552, 1e-15);
  EXPECT_NEAR(static_cast<double>(BesselJ1(1.0L)), 0.440050585744933516, 1e-15);
  EXPECT_NEAR(static_cast<double>(BesselJ0(2.0L)), 0.223890779141235669, 1e-15);
  EXPECT_NEAR(static_cast<double>(BesselJ1(2.0L)), 0.576724807756873387, 1e-15);
  EXPECT_NEAR(static_cast<double>(BesselJ1(10.0L)), 0.043472746168861436, 1e-15);
  // At the origin J0 is 1, J1 is 0 and J1' is 1/2; J1 is odd.
  EXPECT_EQ(BesselJ0(0.0L), 1.0L);
  EXPECT_EQ(BesselJ1(0.0L), 0.0L);
  EXPECT_EQ(BesselJ1Prime(0.0L), 0.5L);
  EXPECT_EQ(BesselJ1(-3.0L), -BesselJ1(3.0L));
}

#if defined(__GLIBCXX__)
// Both sides of the switch from series to expansion, and well beyond.
TEST(BesselTest, AgreesWithTheStandardLibrary) {
  for (long double u = 0.05L; u < 40.0L; u += 0.05L) {
    const long double j0 = std::cyl_bessel_j(0.0L, u);
    const long double j1 = std::cyl_bessel_j(1.0L, u);
    const long double j2 = std::cyl_bessel_j(2.0L, u);
    EXPECT_NEAR(static_cast<double>(BesselJ0(u)), static_cast<double>(j0), 2e-13) << u;
    EXPECT_NEAR(static_cast<double>(BesselJ1(u)), static_cast<double>(j1), 2e-13) << u;
    EXPECT_NEAR(static_cast<double>(BesselJ1Prime(u)), static_cast<double>((j0 - j2) / 2), 2e-13)
        << u;
  }
}
#endif

}  // namespace
}  // namespace tarvone
