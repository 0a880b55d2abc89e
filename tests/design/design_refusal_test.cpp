// Refusals as values: the input named, the limit it broke as the screens show it, and why;
// the first refusal in the order the screens check their rows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "design/dish_design.h"
#include "design/horn_design.h"
#include "design/mesh_design.h"
#include "design/offset_design.h"

namespace tarvone::testing {
namespace {

// Works for all four designs, because the design type is deduced from the variant passed in. The
// refusal is copied out, since the callers pass a temporary that is gone once the statement ends.
// An empty result means a design was made.
template <typename Design>
std::optional<Refusal> RefusalOf(const Designed<Design>& designed) {
  if (const auto* refusal = std::get_if<Refusal>(&designed)) return *refusal;
  return std::nullopt;
}

// Starts from a dish inside every limit, with `shapeValue` 0.5 read as F/D because `shape` keeps
// its default. A test then spoils only the inputs it is about, so a refusal can be traced to them.
DishInputs TenMetreDish(std::function<void(DishInputs&)> change = {}) {
  DishInputs inputs{.frequencyGhz = 1.296L, .diameterM = 10, .shapeValue = 0.5L};
  // Calling an empty std::function throws, so the default argument has to be skipped here.
  if (change) change(inputs);
  return inputs;
}

// One refusal and the call that provokes it. `refuse` is stored as a function so that the design
// is computed inside the running test, not while the cases are registered. `limitInput` is set
// only where the limit is another input, such as the rim's width, and not a number. `reason`
// starts with its own space or punctuation, as it follows the limit directly in the message.
struct RefusalCase {
  const char* name;
  std::function<std::optional<Refusal>()> refuse;
  DesignInput input;
  const char* limit;
  std::optional<DesignInput> limitInput;
  const char* reason;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class DesignRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DesignRefusalTest, NamesTheInputTheLimitAndWhy) {
  const RefusalCase& c = GetParam();
  const std::optional<Refusal> refusal = c.refuse();
  // Must be an ASSERT: the lines below dereference the optional, which is empty if the inputs were
  // accepted.
  ASSERT_TRUE(refusal) << "designed, not refused";
  EXPECT_EQ(refusal->input, c.input);
  EXPECT_EQ(refusal->limit, c.limit);
  // Compares optionals, so a case with a numeric limit also checks that no second input is named.
  EXPECT_EQ(refusal->limitInput, c.limitInput);
  EXPECT_EQ(refusal->reason, c.reason);
}

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// At 1.296 GHz 4 wavelengths are 0.925287 m, shown 0.925; a 10 m dish allows focal
// distances of D / 3.98407 = 2.50999 (2.510) to 10.00 m and depths of D / 16 = 0.625 to
// D / 4.016 = 2.49004 (2.490) m; a quarter wavelength is 57.83 mm. The mesh at 1.296 GHz
// allows spacings up to 0.2 x 231.32 = 46.26 mm, and for 20 mm wire of 20 / 25 = 0.800 mm
// and thicker. A TV dish rim 0.46 m wide may be at most 0.115 m deep.
INSTANTIATE_TEST_SUITE_P(
    Limits, DesignRefusalTest,
    ::testing::Values(
        RefusalCase{"diameter",
                    [] {
                      // F/D stays at 0.5, so the diameter is the only input out of its limits.
                      return RefusalOf(
                          DesignDish(TenMetreDish([](auto& in) { in.diameterM = 0.3L; })));
                    },
                    DesignInput::Diameter, "is below the smallest diameter 0.925 m", std::nullopt,
                    " at 1.296 GHz (4 wavelengths)"},
        RefusalCase{"focal",
                    [] {
                      // The shape and its value change together: with the shape alone changed, 0.5
                      // would be read as a focal distance of 0.5 m. 2.509 m gives F/D 0.2509, just
                      // under 0.251.
                      return RefusalOf(DesignDish(TenMetreDish([](auto& in) {
                        in.shape = DishShape::FocalDistance;
                        in.shapeValue = 2.509L;
                      })));
                    },
                    DesignInput::FocalDistance, "is below the shortest focal distance 2.510 m",
                    std::nullopt, " for a 10.00 m dish (F/D 0.251)"},
        RefusalCase{"depth",
                    [] {
                      // A deeper dish has a smaller F/D, so the lower F/D limit becomes an upper
                      // limit on depth: 10 / (16 x 2.491) = 0.2509, just under 0.251.
                      return RefusalOf(DesignDish(TenMetreDish([](auto& in) {
                        in.shape = DishShape::Depth;
                        in.shapeValue = 2.491L;
                      })));
                    },
                    DesignInput::Depth, "is above the greatest depth 2.490 m", std::nullopt,
                    " for a 10.00 m dish (F/D 0.251)"},
        RefusalCase{"hub",
                    [] {
                      // A hub exactly as wide as the dish: equality is refused as well, so the
                      // limit itself is not an allowed value.
                      return RefusalOf(
                          DesignDish(TenMetreDish([](auto& in) { in.hubDiameterM = 10; })));
                    },
                    DesignInput::HubDiameter, "is not smaller than the dish, 10.00 m across",
                    std::nullopt, ""},
        RefusalCase{
            "ribs",
            [] { return RefusalOf(DesignDish(TenMetreDish([](auto& in) { in.ribs = 2; }))); },
            DesignInput::Ribs, "is outside 3 to 1000 ribs", std::nullopt, ""},
        RefusalCase{"surface",
                    [] {
                      return RefusalOf(
                          DesignDish(TenMetreDish([](auto& in) { in.surfaceRmsMm = 58; })));
                    },
                    DesignInput::SurfaceRms, "is above a quarter wavelength 57.83 mm", std::nullopt,
                    " at 1.296 GHz, beyond which the Ruze formula does not hold"},
        RefusalCase{"dish_horn",
                    [] {
                      // One unit above the limit in the last digit shown.
                      return RefusalOf(
                          DesignDish(TenMetreDish([](auto& in) { in.hornFdRatio = 0.771L; })));
                    },
                    DesignInput::HornFdRatio, "is above the largest F/D 0.770", std::nullopt,
                    " of the formula method"},
        RefusalCase{"horn_frequency", [] { return RefusalOf(DesignHorn({.frequencyGhz = 51})); },
                    DesignInput::Frequency, "is above the highest frequency 50.00 GHz",
                    std::nullopt, ""},
        RefusalCase{"mesh_spacing",
                    [] {
                      // The values go by position: frequency, wire diameter, spacing. At this
                      // spacing S/25 is 1.852 mm, so the 1.54 mm wire would be too thin as well,
                      // yet the spacing is the input that must be named.
                      return RefusalOf(DesignMesh({1.296L, 1.54L, 46.3L}));
                    },
                    DesignInput::WireSpacing, "is above the widest spacing 46.26 mm", std::nullopt,
                    " at 1.296 GHz (0.2 wavelengths)"},
        RefusalCase{"mesh_wire",
                    [] {
                      return RefusalOf(DesignMesh({1.296L, 0.79L, 20}));
                    },
                    DesignInput::WireDiameter, "is below the thinnest wire 0.800 mm", std::nullopt,
                    " for a spacing of 20.00 mm (S/25)"},
        // The rim's height is refused against the width given with it.
        RefusalCase{"offset_wider",
                    [] {
                      // Width 0.5 m and height 0.46 m, the TV dish's measures swapped. The depth
                      // stays under a quarter of the width (0.125 m), so only the order of the two
                      // diameters is wrong.
                      return RefusalOf(DesignOffset({10.368L, 0.5L, 0.46L, 0.043L}));
                    },
                    DesignInput::RimHeight, "is less than", DesignInput::RimWidth,
                    ": an offset dish's rim is longest in the plane of the offset, however the "
                    "dish is mounted; give its longest diameter as --height and the diameter "
                    "square to it as --width"},
        RefusalCase{"offset_tall",
                    [] {
                      // Twice the width is 0.92 m, so a height of 0.93 m is just beyond it.
                      return RefusalOf(DesignOffset({10.368L, 0.46L, 0.93L, 0.043L}));
                    },
                    DesignInput::RimHeight, "is more than twice", DesignInput::RimWidth,
                    " (an offset angle beyond 60 degrees); check the measures"},
        RefusalCase{"offset_deep",
                    [] {
                      return RefusalOf(DesignOffset({10.368L, 0.46L, 0.5L, 0.2L}));
                    },
                    DesignInput::RimDepth, "is more than a quarter of the width, 0.115 m",
                    std::nullopt,
                    "; measure the depth square to the rim plane, at the deepest point"}),
    [](const auto& info) { return std::string(info.param.name); });

// No comparison with a limit refuses NaN, so an input that is not a number must be caught
// on its own, or it would pass every check and come back as a design of NaNs.
INSTANTIATE_TEST_SUITE_P(
    NotANumber, DesignRefusalTest,
    ::testing::Values(
        RefusalCase{"dish_diameter",
                    [] {
                      return RefusalOf(
                          DesignDish(TenMetreDish([](auto& in) { in.diameterM = kNaN; })));
                    },
                    DesignInput::Diameter, "is not a finite number", std::nullopt, ""},
        RefusalCase{"dish_depth",
                    [] {
                      // Infinity, unlike NaN, does compare as above the greatest depth. Expecting
                      // this text therefore also checks that the finite test answers before the
                      // limit does.
                      return RefusalOf(DesignDish(TenMetreDish([](auto& in) {
                        in.shape = DishShape::Depth;
                        in.shapeValue = kInfinity;
                      })));
                    },
                    DesignInput::Depth, "is not a finite number", std::nullopt, ""},
        RefusalCase{"dish_hub",
                    [] {
                      // The hub is optional, but once set to NaN it counts as given and has to be
                      // checked: "not smaller than the dish" is false for NaN too.
                      return RefusalOf(
                          DesignDish(TenMetreDish([](auto& in) { in.hubDiameterM = kNaN; })));
                    },
                    DesignInput::HubDiameter, "is not a finite number", std::nullopt, ""},
        RefusalCase{"horn_fd",
                    [] {
                      // The second value is the formula method's F/D. Its refusal names the same
                      // input as the dish's own horn F/D does in the limits above.
                      return RefusalOf(DesignHorn({1.296L, kNaN}));
                    },
                    DesignInput::HornFdRatio, "is not a finite number", std::nullopt, ""},
        RefusalCase{"mesh_wire",
                    [] {
                      // The case name also occurs among the limits; the prefix of each
                      // instantiation keeps the full test names distinct.
                      return RefusalOf(DesignMesh({1.296L, kNaN, 23.1L}));
                    },
                    DesignInput::WireDiameter, "is not a finite number", std::nullopt, ""},
        RefusalCase{"offset_height",
                    [] {
                      // Both checks against the width, less than it and more than twice it, are
                      // false for NaN, so neither would stop this height.
                      return RefusalOf(DesignOffset({10.368L, 0.46L, kNaN, 0.043L}));
                    },
                    DesignInput::RimHeight, "is not a finite number", std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// With several inputs out of their limits, the first the screens would meet is refused:
// the frequency, the diameter, the shape and the step in the dish screen's row order,
// then the hub, the ribs, the surface and the horn.
TEST(DesignRefusalOrderTest, TheFirstRowTheScreenChecksIsRefused) {
  // Each row breaks two inputs at once and names the one that must be reported. Changing the order
  // of the checks in the design can fail a row here even though every single limit still holds.
  const struct {
    const char* name;
    DishInputs inputs;
    DesignInput refused;
  } cases[] = {
      {"diameter before F/D", TenMetreDish([](auto& in) {
         // 0.3 m is under the 0.925 m minimum, and F/D 2 is over 1, the ratio at the longest focal
         // distance allowed (10 m for a 10 m dish).
         in.diameterM = 0.3L;
         in.shapeValue = 2;
       }),
       DesignInput::Diameter},
      {"step before ribs", TenMetreDish([](auto& in) {
         in.stepMm = 1;
         in.ribs = 1;
       }),
       DesignInput::Step},
      {"hub before horn", TenMetreDish([](auto& in) {
         // A hub of 0 is an entry out of its limits, not a way to ask for no hub; leaving the
         // optional empty does that.
         in.hubDiameterM = 0;
         in.hornFdRatio = 2;
       }),
       DesignInput::HubDiameter},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto refusal = RefusalOf(DesignDish(c.inputs));
    ASSERT_TRUE(refusal);
    // Only the input is compared, since the wording of the refusals is covered by the cases above.
    EXPECT_EQ(refusal->input, c.refused);
  }
}

}  // namespace
}  // namespace tarvone::testing
