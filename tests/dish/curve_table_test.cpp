/*
 * Checks the table of curve points against figures worked out for known dishes. DishCompute
 * derives the dish and puts the table back at its start; NextCurveRow then returns one line of
 * text per call and updates CurveX and CurveStopCount. The rim row that completes the table takes
 * the count to 3, and a further call repeats that row. A test that wants its own CurveX has to set
 * it after the compute, which would overwrite it.
 */
#include "dish/curve_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dish/dish_compute.h"
#include "entry/parameter_tables.h"
#include "support/headless_fixture.h"

namespace tarvone::testing {
namespace {

struct CurveRow {
  std::string text;
  // CurveStopCount read after the row was made: 2 means that the next row is the rim.
  int stopCount;
};

class CurveTableTest : public HeadlessTest {
 protected:
  // The dish computed as the results file does, with the given row current.
  void ComputeDish(int editRow) {
    DishScreenActive = false;
    EditRow = static_cast<std::uint8_t>(editRow);
    DishCompute();
  }
  static std::vector<CurveRow> Rows(int count) {
    std::vector<CurveRow> rows;
    for (int i = 0; i < count; ++i) {
      std::string text = NextCurveRow();
      rows.push_back({text, CurveStopCount});
    }
    return rows;
  }
  // Rows up to the one that completes the table, as the results file takes them.
  static std::vector<CurveRow> TableRows() {
    std::vector<CurveRow> rows;
    // The row is stored before the count is tested, so the rim row that raises it to 3 is kept.
    // The limit of 60 ends the loop if the count never gets there.
    do {
      std::string text = NextCurveRow();
      rows.push_back({text, CurveStopCount});
    } while (CurveStopCount <= 2 && rows.size() < 60);
    return rows;
  }
};

TEST_F(CurveTableTest, DefaultDishRows) {
  ComputeDish(1);
  const std::vector<CurveRow> rows = Rows(22);
  struct Expected {
    int call;
    const char* text;
    int stopCount;
  };
  // The second column is the length along the parabola: 5201 at the rim, where a straight line
  // from the vertex would give 5154. For call 20 the height is 4750^2 / 20000 = 1128.1 and the
  // depth left is 1250.004 - 1128.125 = 121.9.
  const Expected expected[] = {
      {1, "     0       0       0    1250", 1},  {2, "   250     250       3    1247", 1},
      {3, "   500     500      13    1238", 1},  {20, "  4750    4923    1128     122", 2},
      {21, "  5000    5201    1250       0", 3}, {22, "  5000    5201    1250       0", 4},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.call);
    EXPECT_EQ(rows[e.call - 1].text, e.text);
    EXPECT_EQ(rows[e.call - 1].stopCount, e.stopCount);
  }
}

TEST_F(CurveTableTest, ResetStartsAgainAtTheVertex) {
  ComputeDish(1);
  Rows(5);
  ResetCurveTable();
  EXPECT_EQ(NextCurveRow(), "     0       0       0    1250");
}

TEST_F(CurveTableTest, HundredMillimetreStepGivesFiftyOneRows) {
  DishValue[6] = 100;
  ComputeDish(6);
  const std::vector<CurveRow> rows = TableRows();
  ASSERT_EQ(rows.size(), 51u);
  EXPECT_EQ(rows[21].text.substr(0, 6), "  2100");
  EXPECT_EQ(rows[49].text.substr(0, 6), "  4900");
  EXPECT_EQ(rows[50].text, "  5000    5201    1250       0");
}

TEST_F(CurveTableTest, StepLargerThanRadiusGivesVertexAndRim) {
  DishValue[2] = 4;  // rim radius 2000 mm
  DishValue[6] = 2500;
  // The first step already passes the rim, 0.001 + 2500 against 2000, so the vertex row leaves the
  // count at 2.
  ComputeDish(6);
  const std::vector<CurveRow> rows = TableRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].text.substr(0, 6), "     0");
  EXPECT_EQ(rows[0].stopCount, 2);
  EXPECT_EQ(rows[1].text.substr(0, 6), "  2000");
  EXPECT_EQ(rows[1].stopCount, 3);
}

TEST_F(CurveTableTest, StepLandingOnTheRimGivesTheRimRowTwice) {
  ComputeDish(1);
  CurveX = 4750;  // 4750 + 250 is the rim radius exactly: not held
  const std::vector<CurveRow> rows = Rows(3);
  EXPECT_EQ(rows[0].stopCount, 1);
  EXPECT_EQ(rows[1].text.substr(0, 6), "  5000");
  EXPECT_EQ(rows[1].stopCount, 2);
  EXPECT_EQ(rows[2].text.substr(0, 6), "  5000");
  EXPECT_EQ(rows[2].stopCount, 3);
}

TEST_F(CurveTableTest, RimHeightOnAnExactHalfRoundsUpLikeTheDepth) {
  // 10 m at f = 4 m: the rim height is 5000^2 / 16000 = 1562.5 exactly and the depth
  // 1562.505, so both read 1563.
  DishValue[3] = 4;
  ComputeDish(3);
  // The exact half exists only if the compute leaves the focal distance at exactly 4.
  ASSERT_EQ(DishValue[3], 4.0L);
  const std::vector<CurveRow> rows = TableRows();
  EXPECT_EQ(rows.front().text.substr(22), "    1563");
  EXPECT_EQ(rows.back().text.substr(14), "    1563       0");
}

TEST_F(CurveTableTest, ShallowDishShowsOneDecimal) {
  DishValue[2] = 2;  // depth 250.0008 mm
  ComputeDish(2);
  EXPECT_EQ(NextCurveRow(), "     0       0     0.0   250.0");
}

}  // namespace
}  // namespace tarvone::testing
