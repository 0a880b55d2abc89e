/*
 * Drives HeadlessHost with parsed key scripts and checks the keys, held-key states and clock a
 * program would see. Time is the host's own count, moved on by key checks, waits and tones, so the
 * order of calls decides what each one returns.
 */
#include "platform/headless/headless_host.h"

#include <gtest/gtest.h>

#include "host/program_end.h"

namespace tarvone {
namespace {

HeadlessHost HostWith(const std::string& script) {
  return HeadlessHost(ParseKeyScript(script).items);
}

TEST(HeadlessHostTest, KeyChecksAdvanceTheClockOnlyWhenNoKeyWaits) {
  HeadlessHost host = HostWith("a<Wait:3>b");
  EXPECT_TRUE(host.KeyWaiting());
  EXPECT_EQ(host.TickCount(), 0u);
  EXPECT_EQ(host.ReadKeyByte(), 'a');
  // Each check that finds no key moves the clock one tick, so a wait of 3 gives exactly three
  // refusals before b appears.
  int checks = 0;
  while (!host.KeyWaiting()) ++checks;
  EXPECT_EQ(checks, 3);
  EXPECT_EQ(host.TickCount(), 3u);
  EXPECT_EQ(host.ReadKeyByte(), 'b');
  // A used-up script throws instead of answering false, so a loop polling for a key can't run
  // forever.
  EXPECT_THROW(host.KeyWaiting(), ScriptEnded);
  EXPECT_THROW(host.ReadKeyByte(), ScriptEnded);
}

TEST(HeadlessHostTest, ExtendedKeysComeAsZeroThenScanCode) {
  HeadlessHost host = HostWith("<Alt-X><Enter>");
  EXPECT_EQ(host.ReadKeyByte(), 0);
  EXPECT_TRUE(host.KeyWaiting());
  EXPECT_EQ(host.ReadKeyByte(), 45);
  EXPECT_EQ(host.ReadKeyByte(), 13);
}

TEST(HeadlessHostTest, HeldKeyIsDownFor100Milliseconds) {
  HeadlessHost host = HostWith("<RCtrl>x");
  EXPECT_TRUE(host.HeldKeyState().rightCtrl);
  host.WaitMicroseconds(99000);
  EXPECT_TRUE(host.HeldKeyState().Any());
  host.WaitMicroseconds(2000);
  // 99000 + 2000 = 101000 microseconds, just past the 100000 for which the key is held.
  EXPECT_FALSE(host.HeldKeyState().Any());
  EXPECT_TRUE(host.KeyWaiting());  // released: the next key is there
  EXPECT_EQ(host.ReadKeyByte(), 'x');
}

TEST(HeadlessHostTest, ReadKeySkipsHeldKeysAndWaits) {
  HeadlessHost host = HostWith("<LShift><Wait:10>5");
  EXPECT_EQ(host.ReadKeyByte(), '5');
  EXPECT_GE(host.TickCount(), 10u);
}

TEST(HeadlessHostTest, ToneTakesItsTimeAndIsCounted) {
  HeadlessHost host;
  host.Tone(877, 400);
  EXPECT_EQ(host.toneCount, 1);
  EXPECT_EQ(host.Microseconds(), 400000u);
  // 0.4 * 18.2065 is 7.28, and only whole ticks count.
  EXPECT_EQ(host.TickCount(), 7u);  // 0.4 s at 18.2065 ticks per second
}

TEST(HeadlessHostTest, BreakIsAUserBreak) {
  HeadlessHost host = HostWith("<Break>");
  try {
    host.KeyWaiting();
    FAIL() << "no break";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, kExitUserBreak);
    EXPECT_FALSE(end.hasFaultAddress);
  }
}

}  // namespace
}  // namespace tarvone
