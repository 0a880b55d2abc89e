// The window's first size: the largest whole scale at which the 640 x 480 picture fits
// the display's usable area, the 8-pixel border (scaled) shrinking to what is left.
#include <gtest/gtest.h>

#include "platform/window_frame.h"

namespace tarvone {
namespace {

struct FitCase {
  const char* name;
  int usableWidth, usableHeight;
  int scale, width, height;
};

class WindowFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFitTest, LargestScaleThatShowsThePicture) {
  const FitCase& c = GetParam();
  const WindowFit fit = FitWindow(c.usableWidth, c.usableHeight);
  EXPECT_EQ(fit.scale, c.scale);
  EXPECT_EQ(fit.width, c.width);
  EXPECT_EQ(fit.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, WindowFitTest,
    ::testing::Values(
        // 1280 x 1024: scale 2 fills the width exactly, so no border is left at the sides.
        FitCase{.name = "sxga",
                .usableWidth = 1280,
                .usableHeight = 1024,
                .scale = 2,
                .width = 1280,
                .height = 960},
        // A panel takes 40 lines: still scale 2, and still no border, the width having
        // none to spare.
        FitCase{.name = "sxga_with_panel",
                .usableWidth = 1280,
                .usableHeight = 984,
                .scale = 2,
                .width = 1280,
                .height = 960},
        // Room for the whole 16-pixel border at scale 2.
        FitCase{.name = "full_hd",
                .usableWidth = 1920,
                .usableHeight = 1050,
                .scale = 2,
                .width = 1312,
                .height = 992},
        // Room for part of it: 12 pixels a side.
        FitCase{.name = "partial_border",
                .usableWidth = 1304,
                .usableHeight = 1100,
                .scale = 2,
                .width = 1304,
                .height = 984},
        FitCase{.name = "uhd",
                .usableWidth = 3840,
                .usableHeight = 2160,
                .scale = 4,
                .width = 2624,
                .height = 1984},
        // The picture alone, no border.
        FitCase{.name = "vga",
                .usableWidth = 640,
                .usableHeight = 480,
                .scale = 1,
                .width = 640,
                .height = 480},
        // Unknown or too small: the picture at scale 1 with its border.
        FitCase{.name = "unknown",
                .usableWidth = 0,
                .usableHeight = 0,
                .scale = 1,
                .width = 656,
                .height = 496},
        FitCase{.name = "too_small",
                .usableWidth = 600,
                .usableHeight = 800,
                .scale = 1,
                .width = 656,
                .height = 496}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(WindowAtScale, KeepsTheWholeBorder) {
  const WindowFit fit = WindowAtScale(3);
  EXPECT_EQ(fit.width, 1968);
  EXPECT_EQ(fit.height, 1488);
}

}  // namespace
}  // namespace tarvone
