// Every screen against a reference picture that a person has looked at. To make new
// references after an intended change, run with TARVONE_UPDATE_GOLDEN=1, then look at
// each changed file in tests/golden before committing it.
#include <cstdlib>
#include <string>

#include "platform/headless/png_writer.h"
#include "screen/picture.h"
#include "support/headless_fixture.h"
#include "support/picture_compare.h"

namespace tarvone::testing {
namespace {

struct GoldenCase {
  const char* name;
  const char* keys;
  const char* colour = "";
};

class GoldenScreenTest : public HeadlessTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenScreenTest, LooksAsItDid) {
  const GoldenCase& c = GetParam();
  EXPECT_FALSE(RunProgramWith(c.keys, c.colour));
  const std::string reference = std::string(TARVONE_GOLDEN_DIR) + "/" + c.name + ".png";
  if (std::getenv("TARVONE_UPDATE_GOLDEN") != nullptr) {
    ASSERT_EQ(WritePicturePng(reference, Video.picture), 0);
    GTEST_SKIP() << "wrote " << reference;
  }
  EXPECT_EQ(ComparePictureWithPng(reference, std::string(c.name) + "-ACTUAL.png"), "");
}

const GoldenCase kScreens[] = {
    {.name = "main_menu", .keys = ""},
    {.name = "main_menu_item3_colour7", .keys = "<Up><Up><F7>", .colour = "6"},
    {.name = "dish", .keys = "<Enter>"},
    // 0.6 m at 12 GHz: a shallow dish, one decimal in the curve table; block cursor mode.
    {.name = "dish_shallow_12ghz",
     .keys = "<Enter><Home>12<Space><Space><Space><Space><Enter><Down><Home>0.6<Space><Space>"
             "<Space><Enter><Ins>"},
    {.name = "horn_scaled", .keys = "<Down><Enter>"},
    {.name = "horn_formula_077", .keys = "<Down><Enter>S<Up>0.77<Enter>"},
    {.name = "mesh", .keys = "<Down><Down><Enter>"},
    {.name = "mesh_10ghz",
     .keys = "<Down><Down><Enter><Home>10<Space><Space><Space><Space><Enter><F8>"},
    {.name = "help_page1", .keys = "<F1>"},
    {.name = "help_page2", .keys = "<F1>2"},
    {.name = "help_page3", .keys = "<F1>3"},
    {.name = "help_page4", .keys = "<F1>4"},
};

INSTANTIATE_TEST_SUITE_P(Screens, GoldenScreenTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvone::testing
