// The efficiency budget against its closed forms and against figures worked by hand.
#include "feed/efficiency_budget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "feed/bessel.h"
#include "feed/pattern_file.h"

namespace tarvone {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

double Db(long double ratio) {
  return static_cast<double>(10.0L * std::log10(ratio));
}

// For cos^N all the power integrates to 1 / (N + 1) and the share within psi0 to
// 1 - cos^(N+1)(psi0); for N = 2 the field integral does as well, and spillover x taper is
// 24 (sin^2(psi0/2) + ln cos(psi0/2))^2 cot^2(psi0/2).
TEST(EfficiencyBudgetTest, ClosedFormsOfCosine) {
  for (const long double n : {0.5L, 1.0L, 2.0L, 4.0L, 8.0L, 20.0L}) {
    const FeedPattern feed = FeedPattern::Cosine(n);
    // The total power 1 / (N + 1), which the search over N takes instead of the integral.
    EXPECT_NEAR(static_cast<double>(feed.TotalPower()),
                static_cast<double>(FeedPattern::Cosine(n, true).TotalPower()), 1e-12)
        << "N " << static_cast<double>(n);
    for (const long double fd : {0.26L, 0.3L, 0.4L, 0.6L, 1.0L, 2.0L}) {
      const long double rim = RimHalfAngle(fd);
      EXPECT_NEAR(static_cast<double>(Spillover(feed, rim)),
                  static_cast<double>(1.0L - std::pow(std::cos(rim), n + 1)), 1e-10)
          << "N " << static_cast<double>(n) << " F/D " << static_cast<double>(fd);
    }
  }
  const FeedPattern cos2 = FeedPattern::Cosine(2);
  for (const long double fd : {0.26L, 0.3L, 0.4L, 0.6L, 1.0L, 2.0L}) {
    const long double half = RimHalfAngle(fd) / 2;
    const long double s = std::sin(half);
    const long double closed =
        24.0L * std::pow(s * s + std::log(std::cos(half)), 2) / std::pow(std::tan(half), 2);
    EXPECT_NEAR(static_cast<double>(SpilloverTaper(cos2, RimHalfAngle(fd))),
                static_cast<double>(closed), 1e-10)
        << "F/D " << static_cast<double>(fd);
  }
}

struct Figure {
  const char* name;
  std::function<long double()> value;
  double expected;
  double tolerance;  // half a unit in the figure's last digit
};

void PrintTo(const Figure& figure, std::ostream* os) {
  *os << figure.name;
}

class BudgetFigureTest : public ::testing::TestWithParam<Figure> {};

TEST_P(BudgetFigureTest, MatchesTheWorkedFigure) {
  EXPECT_NEAR(static_cast<double>(GetParam().value()), GetParam().expected, GetParam().tolerance);
}

// A uniformly lit aperture: the field sec^2(t/2) undoes the 1 / rho fall-off, here as a
// table in dB every half degree.
FeedPattern UniformLight() {
  std::string table;
  for (int i = 0; i <= 180; ++i) {
    const long double t = i * 0.5L * kPi / 180;
    table += std::to_string(i * 0.5) + "," +
             std::to_string(static_cast<double>(-40.0L * std::log10(std::cos(t / 2)))) + "\n";
  }
  return FeedPattern::Measured(ReadPatternTable(table).samples);
}

EfficiencyBudget CosineBudget(long double n, const BudgetDish& dish) {
  return ComputeBudget(FeedPattern::Cosine(n), dish);
}

// 1 m, F/D 0.4, 10.368 GHz, 0.1 m shadow, 0.5 mm rms.
const BudgetDish kTenGhzDish = {0.4L, 1.0L, 299792458.0L / 10.368e9L, 0.5e-3L, 0.1L};

INSTANTIATE_TEST_SUITE_P(
    Cosine, BudgetFigureTest,
    ::testing::Values(
        Figure{"cos2_spillover", [] { return CosineBudget(2, {0.4L}).spillover; }, 0.916, 5e-4},
        Figure{"cos2_taper", [] { return CosineBudget(2, {0.4L}).taper; }, 0.903, 5e-4},
        Figure{"cos2_product", [] { return CosineBudget(2, {0.4L}).total; }, 0.827, 5e-4},
        Figure{"cos2_edge", [] { return CosineBudget(2, {0.4L}).edgeTaperDb; }, -7.17, 5e-3},
        Figure{"cos2_edge_space", [] { return CosineBudget(2, {0.4L}).edgeTaperWithSpaceDb; },
               -10.03, 5e-3},
        Figure{"cos4_spillover", [] { return CosineBudget(4, {0.5L}).spillover; }, 0.922, 5e-4},
        Figure{"cos4_taper", [] { return CosineBudget(4, {0.5L}).taper; }, 0.889, 5e-4},
        Figure{"cos4_product", [] { return CosineBudget(4, {0.5L}).total; }, 0.820, 5e-4},
        Figure{"cos4_edge", [] { return CosineBudget(4, {0.5L}).edgeTaperDb; }, -8.87, 5e-3},
        Figure{"cos4_edge_space", [] { return CosineBudget(4, {0.5L}).edgeTaperWithSpaceDb; },
               -10.81, 5e-3}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Best, BudgetFigureTest,
    ::testing::Values(
        Figure{"cos2_fd", [] { return BestFd(FeedPattern::Cosine(2)).value; }, 0.385, 5e-4},
        Figure{"cos2_at_best", [] { return BestFd(FeedPattern::Cosine(2)).efficiency; }, 0.829,
               5e-4},
        Figure{"cos4_fd", [] { return BestFd(FeedPattern::Cosine(4)).value; }, 0.498, 5e-4},
        Figure{"cos4_at_best", [] { return BestFd(FeedPattern::Cosine(4)).efficiency; }, 0.820,
               5e-4},
        Figure{"cos8_fd", [] { return BestFd(FeedPattern::Cosine(8)).value; }, 0.669, 5e-4},
        Figure{"cos8_at_best", [] { return BestFd(FeedPattern::Cosine(8)).efficiency; }, 0.816,
               5e-4},
        Figure{"n_at_fd04", [] { return BestCosineExponent(0.4L).value; }, 2.11, 5e-3},
        Figure{"n_beamwidth", [] { return BeamwidthForExponent(BestCosineExponent(0.4L).value); },
               141, 0.5},
        Figure{"n_at_best", [] { return BestCosineExponent(0.4L).efficiency; }, 0.827, 5e-4},
        // An open waveguide 0.8 wavelengths across; its cross-polar power is lost.
        Figure{"can_fd", [] { return BestFd(FeedPattern::OpenWaveguide(0.8L)).value; }, 0.359,
               5e-4},
        Figure{"can_at_best", [] { return BestFd(FeedPattern::OpenWaveguide(0.8L)).efficiency; },
               0.690, 5e-4}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Losses, BudgetFigureTest,
    ::testing::Values(
        Figure{"uniform_shadow_tenth", [] { return Blockage(UniformLight(), 0.4L, 0.1L); }, 0.980,
               5e-4},
        Figure{"uniform_shadow_tenth_db", [] { return Db(Blockage(UniformLight(), 0.4L, 0.1L)); },
               -0.087, 5e-4},
        Figure{"cos2_shadow_tenth_db",
               [] { return Db(Blockage(FeedPattern::Cosine(2), 0.4L, 0.1L)); }, -0.147, 5e-4},
        Figure{"ruze_32nd_db", [] { return Db(RuzeSurface(1.0L / 32, 1.0L)); }, -0.67, 5e-3},
        Figure{"ten_ghz_spillover", [] { return CosineBudget(2, kTenGhzDish).spillover; }, 0.916,
               5e-4},
        Figure{"ten_ghz_taper", [] { return CosineBudget(2, kTenGhzDish).taper; }, 0.903, 5e-4},
        Figure{"ten_ghz_blockage", [] { return CosineBudget(2, kTenGhzDish).blockage; }, 0.967,
               5e-4},
        Figure{"ten_ghz_surface", [] { return CosineBudget(2, kTenGhzDish).surface; }, 0.954, 5e-4},
        Figure{"ten_ghz_total", [] { return CosineBudget(2, kTenGhzDish).total; }, 0.763, 5e-4},
        Figure{"ten_ghz_gain", [] { return CosineBudget(2, kTenGhzDish).gainDbi; }, 39.54, 5e-3}),
    [](const auto& info) { return std::string(info.param.name); });

// The published W2IMU horn: -10 dB at 54 degrees off the axis.
TEST(EfficiencyBudgetTest, BeamwidthAndExponent) {
  EXPECT_NEAR(static_cast<double>(ExponentForBeamwidth(108)), 4.33, 5e-3);
  EXPECT_NEAR(static_cast<double>(BeamwidthForExponent(ExponentForBeamwidth(77))), 77, 1e-12);
  // -10 dB full beamwidth of cos^2: 2 acos(10^-0.5) = 143.13 degrees.
  EXPECT_NEAR(static_cast<double>(BeamwidthForExponent(2)), 143.13, 5e-3);
}

// cos^4 given as a table every degree to 89 degrees (where it is at -78 dB) gives the
// budget cos:4 gives.
TEST(EfficiencyBudgetTest, SampledCosineGivesTheSameBudget) {
  std::string table = "angle_deg,level_db\n";
  for (int degree = 0; degree <= 89; ++degree) {
    const long double level = 40.0L * std::log10(std::cos(degree * kPi / 180));
    table += std::to_string(degree) + "," + std::to_string(static_cast<double>(level)) + "\n";
  }
  const PatternTable read = ReadPatternTable(table);
  ASSERT_EQ(read.error, "");
  const FeedPattern sampled = FeedPattern::Measured(read.samples);
  const FeedPattern exact = FeedPattern::Cosine(4);
  for (const long double fd : {0.3L, 0.5L, 0.8L}) {
    const BudgetDish dish = {fd, 1.0L, 0.03L, 0, 0.1L};
    const EfficiencyBudget a = ComputeBudget(sampled, dish);
    const EfficiencyBudget b = ComputeBudget(exact, dish);
    EXPECT_NEAR(static_cast<double>(a.spillover), static_cast<double>(b.spillover), 1e-3);
    EXPECT_NEAR(static_cast<double>(a.taper), static_cast<double>(b.taper), 1e-3);
    EXPECT_NEAR(static_cast<double>(a.blockage), static_cast<double>(b.blockage), 1e-3);
    EXPECT_NEAR(static_cast<double>(a.total), static_cast<double>(b.total), 1e-3);
  }
  EXPECT_NEAR(static_cast<double>(BestFd(sampled).value), static_cast<double>(BestFd(exact).value),
              1e-3);
}

// The open waveguide's H-plane quotient J1'(u) / (1 - (u / 1.8412)^2) is 0 / 0 where u
// reaches the TE11 cut-off; the field goes through that angle with a slope under 1. On the axis
// both planes carry the same field, (1 + b/k) / 2.
TEST(EfficiencyBudgetTest, OpenWaveguideFieldIsSmooth) {
  const long double diameter = 0.8L;
  const FeedPattern can = FeedPattern::OpenWaveguide(diameter);
  const long double at = std::asin(kTe11CutOff / (kPi * diameter));
  for (const long double step : {1e-9L, 1e-7L, 1e-5L}) {
    EXPECT_NEAR(static_cast<double>(can.HPlane(at - step)),
                static_cast<double>(can.HPlane(at + step)), static_cast<double>(2 * step))
        << static_cast<double>(step);
  }
  const long double beta = std::sqrt(1 - std::pow(kTe11CutOff / (kPi * diameter), 2));
  EXPECT_NEAR(static_cast<double>(can.EPlane(0)), static_cast<double>((1 + beta) / 2), 1e-15);
  EXPECT_NEAR(static_cast<double>(can.HPlane(0)), static_cast<double>((1 + beta) / 2), 1e-15);
}

// A level is the field's magnitude against the axis: past a null (a can 1.6 wavelengths
// across has one inside a rim at F/D 0.3) the field turns negative and its level is
// still a number; a null itself is the floor. 20 log10(0.5) = -6.0206 dB.
TEST(EfficiencyBudgetTest, FieldLevelsPastANullAreNumbers) {
  const std::pair<long double, double> levels[] = {
      {0.5L, -6.0206}, {-0.5L, -6.0206}, {0.0L, -100.0}, {1e-9L, -100.0}, {1.0L, 0.0}};
  for (const auto& [field, db] : levels) {
    EXPECT_NEAR(static_cast<double>(FieldLevelDb(field, 1.0L)), db, 5e-5) << field;
  }
}

// The best F/D and the best N are kept for the feed and the F/D asked last (the design page
// asks again at every key): a feed that differs in any way, asked next, gets its own search.
// Each pair's second member asked after a third feed, then after the first.
TEST(EfficiencyBudgetTest, AKeptBestIsForTheSameFeedAlone) {
  const auto measured = [](long double edgeDb) {
    return FeedPattern::Measured({{0, 0, 0}, {40, -6, -6}, {80, edgeDb, edgeDb}});
  };
  const std::pair<FeedPattern, FeedPattern> pairs[] = {
      {FeedPattern::Cosine(2), FeedPattern::Cosine(2.5L)},
      {FeedPattern::OpenWaveguide(0.8L), FeedPattern::OpenWaveguide(0.9L)},
      {measured(-20), measured(-24)},
      {FeedPattern::Cosine(4), measured(-20)},
  };
  const FeedPattern other = FeedPattern::Cosine(7);
  for (std::size_t i = 0; i < std::size(pairs); ++i) {
    const auto& [first, second] = pairs[i];
    (void)BestFd(other);
    const BestFit alone = BestFd(second);
    const BestFit firsts = BestFd(first);
    EXPECT_NE(firsts.value, alone.value) << i;
    EXPECT_EQ(BestFd(second).value, alone.value) << i;
    EXPECT_EQ(BestFd(second).efficiency, alone.efficiency) << i;
  }
  (void)BestCosineExponent(0.6L);
  const BestFit alone = BestCosineExponent(0.45L);
  EXPECT_NE(BestCosineExponent(0.4L).value, alone.value);
  EXPECT_EQ(BestCosineExponent(0.45L).value, alone.value);
}

}  // namespace
}  // namespace tarvone
