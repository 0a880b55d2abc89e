// The desktop host's key queue, clock and waits, on SDL's dummy video and audio drivers
// with key events pushed as the window would deliver them.
#include "platform/sdl/sdl_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "host/program_end.h"

namespace tarvone {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

class SdlHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    host = CreateSdlHost(WindowOptions{.scale = 1});
    ASSERT_EQ(host->DisplayCode(), kColourDisplayCode);
    host->EnterGraphicsMode();
  }
  void TearDown() override {
    host.reset();
    // Anything left over must not reach the next test's host.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  }

  static void PushKey(SDL_Scancode scancode, std::uint16_t mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    SDL_PushEvent(&event);
  }
  static void PushText(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
    SDL_PushEvent(&event);
  }

  std::unique_ptr<Host> host;
};

TEST_F(SdlHostTest, KeysPressedDuringTheToneAreReadAfterItInOrder) {
  PushKey(SDL_SCANCODE_DOWN);
  PushText("1");
  const auto start = Clock::now();
  host->Tone(877, 400);
  EXPECT_GE(SecondsSince(start), 0.4);
  PushText(".");
  PushKey(SDL_SCANCODE_RETURN);
  for (int want : {0, 80, int{'1'}, int{'.'}, 13}) EXPECT_EQ(host->ReadKeyByte(), want);
  EXPECT_FALSE(host->KeyWaiting());
}

// A key check only looks; a loop with nothing to do until a later tick sleeps in
// WaitForKeyOrTick, which ends at that tick or at once when a key comes.
TEST_F(SdlHostTest, AKeyCheckDoesNotWaitAndTheWaitEndsAtTheTickOrAKey) {
  for (int i = 0; i < 3; ++i) {
    const std::uint32_t before = host->TickCount();
    const auto start = Clock::now();
    EXPECT_FALSE(host->KeyWaiting());
    EXPECT_LT(SecondsSince(start), 0.04);  // well under a tick of 54.9 ms
    host->WaitForKeyOrTick(before + 2);
    EXPECT_GE(host->TickCount(), before + 2);
    EXPECT_LT(SecondsSince(start), 0.2);
  }
  PushText("7");
  const auto start = Clock::now();
  host->WaitForKeyOrTick(host->TickCount() + 100);  // 5.5 s unless the key ends it
  EXPECT_LT(SecondsSince(start), 0.5);
  EXPECT_TRUE(host->KeyWaiting());
}

TEST_F(SdlHostTest, TheTickRunsAt18Point2PerSecond) {
  const std::uint32_t before = host->TickCount();
  const auto start = Clock::now();
  host->WaitMicroseconds(1100000);
  EXPECT_GE(SecondsSince(start), 1.1);
  EXPECT_NEAR(static_cast<double>(host->TickCount() - before), 1.1 * 18.2065, 1.0);
}

TEST_F(SdlHostTest, ClosingTheWindowIsAltXAndThenEscAndAltXUntilTheProgramEnds) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  for (int want : {0, 45, 27, 0, 45, 27, 0, 45}) EXPECT_EQ(host->ReadKeyByte(), want);
  EXPECT_TRUE(host->KeyWaiting());
}

// On a busy or remote display the whole of Alt-X arrives in one batch; its "x" must be
// judged by the Alt of its own moment, not by the state once the Alt is up again.
TEST_F(SdlHostTest, AltWithALetterTypesNoCharacterWhenTheAltIsUpBeforeTheTextIsRead) {
  struct Case {
    const char* name;
    SDL_Scancode modifier;
    std::uint16_t mod;
  } const cases[] = {
      {"left Alt", SDL_SCANCODE_LALT, KMOD_LALT},
      {"right Ctrl", SDL_SCANCODE_RCTRL, KMOD_RCTRL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = c.modifier;
    event.key.keysym.mod = c.mod;
    SDL_PushEvent(&event);
    event.key.keysym.scancode = SDL_SCANCODE_S;
    SDL_PushEvent(&event);
    PushText("s");
    event.type = SDL_KEYUP;
    SDL_PushEvent(&event);
    event.key.keysym.scancode = c.modifier;
    event.key.keysym.mod = KMOD_NONE;
    SDL_PushEvent(&event);
    while (host->KeyWaiting()) EXPECT_NE(host->ReadKeyByte(), 's');
  }
  PushText("s");  // and with the modifier up, the letter types again
  EXPECT_EQ(host->ReadKeyByte(), 's');
}

// A keypad key types when its text follows, else it is the navigation key, whatever
// SDL's Num Lock flag says: it flips on the key's way down, the X server's on its way
// up, and xdotool's keypad keys leave the two apart.
TEST_F(SdlHostTest, TheKeypadTypesWhenItsTextFollowsAndElseNavigates) {
  using B = std::vector<int>;
  struct Case {
    const char* name;
    SDL_Scancode scancode;
    std::uint16_t mod;
    const char* text;
    B bytes;
  } const cases[] = {
      {"2, SDL's flag off", SDL_SCANCODE_KP_2, KMOD_NONE, "2", {'2'}},
      {"point, SDL's flag off", SDL_SCANCODE_KP_PERIOD, KMOD_NONE, ".", {'.'}},
      {"8, no text, SDL's flag on", SDL_SCANCODE_KP_8, KMOD_NUM, nullptr, {0, 72}},
      {"point, no text", SDL_SCANCODE_KP_PERIOD, KMOD_NONE, nullptr, {0, 83}},
      {"1, Num Lock on", SDL_SCANCODE_KP_1, KMOD_NUM, "1", {'1'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = c.scancode;
    event.key.keysym.mod = c.mod;
    SDL_PushEvent(&event);
    if (c.text != nullptr) PushText(c.text);
    event.type = SDL_KEYUP;
    SDL_PushEvent(&event);
    B got;
    while (host->KeyWaiting()) got.push_back(host->ReadKeyByte());
    EXPECT_EQ(got, c.bytes);
  }
}

TEST_F(SdlHostTest, AltEnterGivesNoKeyAndCtrlBreakIsAUserBreak) {
  PushKey(SDL_SCANCODE_RETURN, KMOD_LALT);
  EXPECT_FALSE(host->KeyWaiting());
  PushKey(SDL_SCANCODE_PAUSE, KMOD_LCTRL);
  try {
    host->ReadKeyByte();
    FAIL() << "no user break";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, kExitUserBreak);
  }
}

TEST_F(SdlHostTest, HeldKeysFollowTheKeyEvents) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.scancode = SDL_SCANCODE_RCTRL;
  SDL_PushEvent(&event);
  EXPECT_TRUE(host->HeldKeyState().rightCtrl);
  event.type = SDL_KEYUP;
  SDL_PushEvent(&event);
  EXPECT_FALSE(host->HeldKeyState().Any());
  EXPECT_FALSE(host->KeyWaiting());  // right Ctrl alone types nothing
  // A tap shorter than the help viewer's look at the keys.
  PushKey(SDL_SCANCODE_RSHIFT);
  EXPECT_TRUE(host->HeldKeyState().rightShift);
  EXPECT_FALSE(host->HeldKeyState().Any());
  // A right Shift that went with a typed capital is over once the capital is read.
  PushKey(SDL_SCANCODE_RSHIFT);
  PushText("A");
  EXPECT_EQ(host->ReadKeyByte(), 'A');
  EXPECT_FALSE(host->HeldKeyState().Any());
}

}  // namespace
}  // namespace tarvone
