// Published and worked figures, from the designs as values.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "design/dish_design.h"
#include "design/horn_design.h"
#include "design/mesh_design.h"
#include "design/offset_design.h"

namespace tarvone::testing {
namespace {

template <typename Design>
Design Made(const Designed<Design>& designed) {
  if (const auto* refusal = std::get_if<Refusal>(&designed)) {
    ADD_FAILURE() << "refused: " << refusal->limit << refusal->reason;
    return Design{};
  }
  return std::get<Design>(designed);
}

DishDesign Dish(const DishInputs& inputs) {
  return Made(DesignDish(inputs));
}
HornDesign Horn(const HornInputs& inputs) {
  return Made(DesignHorn(inputs));
}
MeshDesign Mesh(const MeshInputs& inputs) {
  return Made(DesignMesh(inputs));
}
OffsetDesign Offset(const OffsetInputs& inputs) {
  return Made(DesignOffset(inputs));
}

struct Figure {
  const char* name;
  std::function<long double()> value;
  long double expected;
  long double tolerance;  // half a unit in the last digit the figure is given to
};

void PrintTo(const Figure& figure, std::ostream* os) {
  *os << figure.name;
}

class DesignFigureTest : public ::testing::TestWithParam<Figure> {};

TEST_P(DesignFigureTest, MatchesThePublishedFigure) {
  const Figure& figure = GetParam();
  EXPECT_NEAR(figure.value(), figure.expected, figure.tolerance);
}

std::string NameOf(const ::testing::TestParamInfo<Figure>& info) {
  return info.param.name;
}

// The default dish: 1.296 GHz, 10 m, F/D 0.5.
const DishInputs kDefaultDish{.frequencyGhz = 1.296L, .diameterM = 10, .shapeValue = 0.5L};
DishInputs Shaped(DishShape shape, long double value) {
  return {.frequencyGhz = 1.296L, .diameterM = 10, .shape = shape, .shapeValue = value};
}

INSTANTIATE_TEST_SUITE_P(
    DefaultDish, DesignFigureTest,
    ::testing::Values(Figure{"depth", [] { return Dish(kDefaultDish).depthM; }, 1.250004L, 5e-7L},
                      Figure{"gain", [] { return Dish(kDefaultDish).gainDbi; }, 40.0571L, 5e-5L},
                      Figure{"taper", [] { return Dish(kDefaultDish).rimTaperDb; }, -1.938202L,
                             5e-7L}),
    NameOf);

// A measured depth of 1.3 m on a 10 m dish gives F/D 10 / (16 x 1.3) = 0.4807692; a focal
// distance of 4.2 m F/D 0.42. A step is kept whole, half to even: 13.5 mm gives 14.
INSTANTIATE_TEST_SUITE_P(
    DishShapes, DesignFigureTest,
    ::testing::Values(Figure{"depth_fd",
                             [] { return Dish(Shaped(DishShape::Depth, 1.3L)).fdRatio; },
                             0.4807692L, 5e-8L},
                      Figure{"focal_fd",
                             [] { return Dish(Shaped(DishShape::FocalDistance, 4.2L)).fdRatio; },
                             0.42L, 1e-15L},
                      Figure{"step_even",
                             [] {
                               DishInputs in = kDefaultDish;
                               in.stepMm = 13.5L;
                               return Dish(in).stepMm;
                             },
                             14, 0}),
    NameOf);

// Ribs of a 10 m dish with f = 5 m: s(x) = f (u sqrt(1 + u^2) + asinh u), u = x / 2f;
// a 0.3 m hub (u = 0.015) takes 150.0056 mm off the rib. 24 ribs: 2 pi 150 / 24 = 39.270 mm
// apart at the hub.
DishDesign RibDish() {
  DishInputs in = Shaped(DishShape::FocalDistance, 5);
  in.hubDiameterM = 0.3L;
  in.ribs = 24;
  return Dish(in);
}

INSTANTIATE_TEST_SUITE_P(
    Ribs, DesignFigureTest,
    ::testing::Values(Figure{"hub_edge", [] { return RibDish().hub->edgeVrMm; }, 150.0056L, 5e-5L},
                      Figure{"hub_spacing", [] { return RibDish().hub->ribSpacingMm; }, 39.270L,
                             5e-4L}),
    NameOf);

// Ruze: 0.5 mm RMS costs 0.205 dB at 10.368 GHz.
DishDesign SurfaceDish(long double ghz, std::optional<long double> rmsMm) {
  return Dish({.frequencyGhz = ghz, .diameterM = 1, .shapeValue = 0.5L, .surfaceRmsMm = rmsMm});
}

INSTANTIATE_TEST_SUITE_P(
    Surface, DesignFigureTest,
    ::testing::Values(
        Figure{"loss_3cm", [] { return SurfaceDish(10.368L, 0.5L).surface.lossDb; }, 0.205L, 5e-4L},
        // 20 log10(10368) - 42.195 = 80.3139 - 42.195 = 38.1189 dB, less 0.2051 dB.
        Figure{"gain_after", [] { return SurfaceDish(10.368L, 0.5L).surface.gainAfterLossDbi; },
               37.9138L, 5e-4L}),
    NameOf);

// A TV dish 460 mm wide, 500 mm high and 43 mm deep.
OffsetGeometry TvDish() {
  return Offset(
             {.frequencyGhz = 10.368L, .rimWidthM = 0.46L, .rimHeightM = 0.5L, .rimDepthM = 0.043L})
      .geometry;
}

INSTANTIATE_TEST_SUITE_P(
    Offset, DesignFigureTest,
    ::testing::Values(Figure{"focal", [] { return TvDish().focalMm; }, 282.95L, 5e-3L},
                      Figure{"subtended", [] { return TvDish().subtendedDeg; }, 77.31L, 5e-3L},
                      Figure{"fd", [] { return TvDish().equivalentFd; }, 0.713L, 5e-4L}),
    NameOf);

// The horn at 1.296 GHz: the scaled design's diameter B, on its own and as the dish's
// feed; the formula method for F/D 0.77 as the dish's feed.
const HornInputs kScaledHorn{.frequencyGhz = 1.296L};

INSTANTIATE_TEST_SUITE_P(
    Horn, DesignFigureTest,
    ::testing::Values(
        Figure{"scaled_b", [] { return Horn(kScaledHorn).diameterBMm; }, 300.7L, 0.05L},
        Figure{"dish_scaled_b", [] { return Dish(kDefaultDish).horn.diameterBMm; }, 300.7L, 0.05L},
        Figure{"dish_formula_angle",
               [] {
                 DishInputs in = kDefaultDish;
                 in.hornFdRatio = 0.77L;
                 return Dish(in).horn.angleDeg;
               },
               24.65L, 5e-3L}),
    NameOf);

// Mesh: the screen's defaults, and the widest spacing with the thinnest wire (S = 0.2 wavelengths,
// d = S / 25). At 2.99793 GHz the wavelength is 100 mm, so the widest spacing is 20.00 mm exactly
// and the wire 0.800 mm.
const MeshInputs kDefaultMesh{
    .frequencyGhz = 1.296L, .wireDiameterMm = 1.54L, .wireSpacingMm = 23.1L};
const MeshInputs kOpenMesh{.frequencyGhz = 2.99793L, .wireDiameterMm = 0.8L, .wireSpacingMm = 20};

INSTANTIATE_TEST_SUITE_P(
    Mesh, DesignFigureTest,
    ::testing::Values(
        Figure{"leakage", [] { return Mesh(kDefaultMesh).leakageDb; }, -11.1L, 0.05L},
        Figure{"open_noise", [] { return Mesh(kOpenMesh).groundNoiseK; }, 133.9L, 0.05L},
        Figure{"open_widest", [] { return Mesh(kOpenMesh).wireSpacingLimitsMm.max; }, 20.0L, 5e-3L},
        Figure{"open_thinnest", [] { return Mesh(kOpenMesh).wireDiameterLimitsMm.min; }, 0.8L,
               5e-4L}),
    NameOf);

// Horn formula method, in wavelengths: F/D 0.52, 0.55 and 0.77.
struct HornFormulaCase {
  long double fd;
  long double diameterB;  // wavelengths
  long double lengthB;
};

class HornFormulaTest : public ::testing::TestWithParam<HornFormulaCase> {};

TEST_P(HornFormulaTest, DimensionsInWavelengths) {
  const HornDesign horn = Horn({.frequencyGhz = 1.296L, .formulaFdRatio = GetParam().fd});
  const long double lambdaMm = horn.wavelengthM * 1000;
  EXPECT_NEAR(horn.diameterBMm / lambdaMm, GetParam().diameterB, 5e-5L);
  EXPECT_NEAR(horn.lengthBMm / lambdaMm, GetParam().lengthB, 5e-5L);
  EXPECT_FALSE(horn.scaled);
  EXPECT_EQ(horn.fdRatio, GetParam().fd);
}

INSTANTIATE_TEST_SUITE_P(Published, HornFormulaTest,
                         ::testing::Values(HornFormulaCase{0.52L, 1.2220L, 0.9218L},
                                           HornFormulaCase{0.55L, 1.2925L, 1.3394L},
                                           HornFormulaCase{0.77L, 1.8095L, 3.6179L}));

}  // namespace
}  // namespace tarvone::testing
