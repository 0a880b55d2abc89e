/*
 * Steps the background colour and writes palette registers, then reads the result back through
 * ReadPaletteReg and the border in Video.picture. BackgroundIndex is shared state, so the cycling
 * tests set it before the first key.
 */
#include "screen/palette.h"

#include <gtest/gtest.h>

#include "screen/picture.h"
#include "support/headless_fixture.h"

namespace tarvone::testing {
namespace {

using PaletteTest = HeadlessTest;

TEST_F(PaletteTest, CycleBackgroundWraps) {
  struct {
    std::int16_t from;
    std::uint8_t key;
    std::int16_t to;
    std::uint8_t colour;
  } const cases[] = {
      {20, 65, 0, 0},
      {0, 66, 20, 57},
      {1, 65, 2, 16},
      {1, 66, 0, 0},
  };
  // Key 65 steps forward and 66 back through indices 0 to 20: from 20 forward gives 0, from 0 back
  // gives 20.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " key " << int(c.key));
    BackgroundIndex = c.from;
    CycleBackground(c.key, 3);
    EXPECT_EQ(BackgroundIndex, c.to);
    EXPECT_EQ(ReadPaletteReg(3), c.colour);
    EXPECT_EQ(Video.picture.border, c.colour);
  }
}

TEST_F(PaletteTest, StepsThroughAllColoursWithBrownTwice) {
  BackgroundIndex = 0;
  std::vector<int> seen28;
  for (int step = 0; step < 21; ++step) {
    CycleBackground(65, 0);
    if (ReadPaletteReg(0) == 28) seen28.push_back(BackgroundIndex);
  }
  EXPECT_EQ(BackgroundIndex, 0);
  EXPECT_EQ(seen28, (std::vector<int>{7, 16}));
}

TEST_F(PaletteTest, SetPaletteRegAlsoSetsTheBorder) {
  SetPaletteReg(0, 2, 17);
  EXPECT_EQ(ReadPaletteReg(0), 2);
  EXPECT_EQ(Video.picture.border, 17);
}

TEST(ColourCodeTest, SixBitComponents) {
  struct {
    std::uint8_t code;
    Rgb6 rgb;
  } const cases[] = {{0, {0, 0, 0}},     {20, {42, 21, 0}},  {38, {63, 42, 0}},
                     {57, {21, 21, 63}}, {63, {63, 63, 63}}, {17, {0, 21, 42}}};
  // The low three bits add 42 to blue, green and red, the high three add 21 in the same order: 20
  // is 16 + 4, so green 21 and red 42.
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.code));
    const Rgb6 rgb = ColourCodeToRgb(c.code);
    EXPECT_EQ(rgb.r, c.rgb.r);
    EXPECT_EQ(rgb.g, c.rgb.g);
    EXPECT_EQ(rgb.b, c.rgb.b);
  }
}

}  // namespace
}  // namespace tarvone::testing
