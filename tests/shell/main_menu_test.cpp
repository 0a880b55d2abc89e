#include "entry/parameter_tables.h"
#include "screen/palette.h"
#include "shell/shell_state.h"
#include "support/headless_fixture.h"

namespace tarvone::testing {
namespace {

using MainMenuTest = HeadlessTest;

TEST_F(MainMenuTest, DrawsTheMenuItems) {
  EXPECT_FALSE(RunProgramWith(""));
  EXPECT_EQ(CellText(28, 15, 24), "Design a W2IMU feed horn");
  EXPECT_EQ(CellText(28, 17, 24), "End programme = <ALT X> ");
}

}  // namespace
}  // namespace tarvone::testing
