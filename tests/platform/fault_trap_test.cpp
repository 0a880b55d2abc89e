/*
 * Runs small long double calculations through RunWithFpTraps and checks that a fault comes out as
 * a ProgramEnd with its own exit code and a fault address, while a harmless calculation simply
 * returns. Operand and result travel through two globals, so the operand must be set before each
 * call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/host.h"
#include "host/program_end.h"

namespace tarvone {
namespace {

// Volatile stops the compiler from folding or dropping the arithmetic, so it really runs, and
// faults, inside the call.
volatile long double g_operand = 0;
volatile long double g_result = 0;

void DivideByZero() {
  g_result = 1.0L / g_operand;
}
void Overflow() {
  // With 1e900 the first product, 1e4900, still fits; the second passes the limit near 1.19e4932.
  g_result = g_operand * 1e4000L * 1e4000L;
}
void SquareRootOfNegative() {
  g_result = std::sqrt(g_operand - 1.0L);
}
void Harmless() {
  g_result = g_operand + 2.5L;
}

TEST(FpTrapTest, FaultsEndTheProgramWithTheirCode) {
  struct {
    void (*calculation)();
    long double operand;
    int code;
  } const cases[] = {
      {DivideByZero, 0.0L, kExitDivideByZero},
      {Overflow, 1e900L, kExitOverflow},
      {SquareRootOfNegative, 0.0L, kExitInvalidOperation},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    g_operand = c.operand;
    try {
      RunWithFpTraps(c.calculation);
      ADD_FAILURE() << "no fault";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.exitCode, c.code);
      EXPECT_TRUE(end.hasFaultAddress);
      EXPECT_TRUE(end.address.segment != 0 || end.address.offset != 0);
    }
  }
  // Outside a calculation the traps are off again: this would raise SIGFPE otherwise.
  g_operand = 0.0L;
  g_result = 1.0L / g_operand;
  EXPECT_TRUE(std::isinf(static_cast<long double>(g_result)));
}

TEST(FpTrapTest, CalculationWithoutFaultRuns) {
  g_operand = 1.0L;
  RunWithFpTraps(Harmless);
  EXPECT_EQ(g_result, 3.5L);
}

}  // namespace
}  // namespace tarvone
