#include "platform/sdl/sdl_host.h"

#include <SDL.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cfenv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <string>
#include <thread>

#include "host/pc_timer.h"
#include "host/scan_codes.h"
#include "host/terminal_text.h"
#include "os/os_services.h"
#include "platform/posix/new_files.h"
#include "platform/posix/signals.h"
#include "platform/posix/terminal_keys.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_x11.h"
#include "platform/window_frame.h"

namespace tarvone {

namespace {

// Off X a key read waits for events in slices this long, so a Ctrl-C from the terminal is
// seen; on X the wait includes the signals' pipe and needs no slices.
constexpr std::uint64_t kReadSliceMicros = 250000;
constexpr std::uint64_t kForever = UINT64_MAX;
constexpr int kMaxScale = 16;

// Leaves the floating-point traps of a calculation out of the window and sound code.
struct QuietFloatingPoint {
  std::fenv_t saved;
  QuietFloatingPoint() { std::feholdexcept(&saved); }
  ~QuietFloatingPoint() { std::fesetenv(&saved); }
};

// With no display to reach SDL falls back on its offscreen or dummy driver, where a
// window opens that nobody sees; only a test asks for those by name.
bool ShowsOnADisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return asked != nullptr && std::string(asked).find(name) != std::string::npos;
}

class SdlHost final : public Host {
 public:
  explicit SdlHost(const WindowOptions& options);
  ~SdlHost() override;

  void ShowPicture(const Picture& picture) override;
  void EnterGraphicsMode() override;
  void EnterTextMode() override;
  void WriteTerminalText(int col, int row, const std::string& cp437) override {
    terminal_.Write(col, row, cp437);
  }
  bool TerminalIsInteractive() override { return StandardInputIsTerminal(); }
  bool KeyWaiting() override;
  std::uint8_t ReadKeyByte() override;
  std::uint32_t TickCount() override { return static_cast<std::uint32_t>(TickOf(Now())); }
  void WaitForKeyOrTick(std::uint32_t tick) override;
  HeldKeys HeldKeyState() override;
  void WaitMicroseconds(std::uint32_t microseconds) override;
  void Tone(unsigned hertz, unsigned milliseconds) override;
  CalendarDate Today() override { return LocalDate(); }
  OsVersion Version() override { return KernelVersion(); }
  std::uint8_t DisplayCode() override { return displayCode_; }
  int ListDirectory(std::vector<std::string>& names) override { return ListRegularFiles(names); }
  int BeginNewFile(FileHandle& handle) override { return newFiles_.Begin(handle); }
  int WriteFile(FileHandle handle, const void* data, std::size_t size) override {
    return newFiles_.Write(handle, data, size);
  }
  int LinkNewFile(FileHandle handle, const std::string& name) override {
    return newFiles_.Link(handle, name);
  }
  void DiscardNewFile(FileHandle handle) override { newFiles_.Discard(handle); }

 private:
  std::uint64_t Now() const {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                          std::chrono::steady_clock::now() - start_)
                                          .count());
  }
  SDL_Window* CreateWindow();
  // Handles events until deadline (microseconds from start, kForever for no deadline), or
  // until a key byte is queued when stopOnKey; blocks meanwhile, never spins.
  void PumpUntil(std::uint64_t deadline, bool stopOnKey);
  void DrainEvents();
  void WaitForEvent(std::uint64_t deadline);
  void Handle(const SDL_Event& event);
  void PushHeldBack();
  void Push(const KeyBytes& key);
  void BeginClosing();
  void KeepClosing();
  void ToggleFullscreen();
  void ApplyFullscreen();
  bool TerminalKeyReady(std::uint64_t deadline);

  WindowOptions options_;
  PresenterChoice presenter_ = PresenterFromEnvironment();
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  bool video_ = false;
  std::uint8_t displayCode_ = 0;
  SDL_Window* window_ = nullptr;
  int xConnection_ = -1;   // the X server's socket, when the window is on X
  bool xReadable_ = true;  // the last wait saw it readable, or there was none yet
  bool graphics_ = false;
  bool fullscreen_ = false;
  SDL_Rect windowed_{0, 0, 0, 0};  // the window's place before a full screen of our own
  bool coveringDisplay_ = false;   // full screen by covering the display ourselves
  bool closing_ = false;           // the window was closed: feed keys until the program ends
  // Shift, Ctrl and Alt as of the last key event handled. A text event is judged by this,
  // not by SDL_GetModState(): that is the state after every event read so far, and when
  // Alt-X arrives in one batch the Alt is already up before the "x" is looked at.
  std::uint16_t mod_ = KMOD_NONE;
  std::deque<std::uint8_t> keys_;
  // A keypad key's navigation bytes, kept until the next event shows whether it typed.
  KeyBytes heldBack_;
  HeldKeyTracker held_;
  SdlFrameWindow frameWindow_;
  WindowFrame frame_;
  TerminalText terminal_;
  NewFiles newFiles_;
};

SdlHost::SdlHost(const WindowOptions& options) : options_(options) {
  fullscreen_ = options.fullscreen;
  // Ctrl-C and SIGTERM belong to the program's own handlers.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The window's framebuffer (where SDL's software renderer draws) straight to the display
  // (MIT-SHM on X); otherwise SDL probes OpenGL for it first, which costs start-up time and
  // tens of megabytes for nothing a 640 x 480 picture needs.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
  if (!ShowsOnADisplay()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return;
  }
  video_ = true;
  for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL,
                      SDL_TEXTEDITING, SDL_KEYMAPCHANGED}) {
    SDL_EventState(type, SDL_IGNORE);
  }
  window_ = CreateWindow();
  if (window_ != nullptr) displayCode_ = kColourDisplayCode;
}

SdlHost::~SdlHost() {
  terminal_.Flush();
  frame_.Detach();
  ShutDownAudio();
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

SDL_Window* SdlHost::CreateWindow() {
  WindowFit fit = WindowAtScale(std::min(options_.scale, kMaxScale));
  if (options_.scale <= 0) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
    fit = FitWindow(usable.w, usable.h);
  }
  const int width = fit.width;
  const int height = fit.height;
  SDL_Window* window = SDL_CreateWindow("tarvone", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (window == nullptr) return nullptr;
  SDL_SetWindowMinimumSize(window, Picture::kWidth, Picture::kHeight);
  xConnection_ = XConnectionOf(window);
  xReadable_ = true;
  return window;
}

void SdlHost::ShowPicture(const Picture& picture) {
  if (!graphics_) return;
  frame_.Show(picture);
}

void SdlHost::EnterGraphicsMode() {
  if (video_ && window_ == nullptr) window_ = CreateWindow();
  if (window_ == nullptr) return;
  graphics_ = true;
  coveringDisplay_ = false;
  const bool managed = HasWindowManager(window_);
  if (fullscreen_ && managed) ApplyFullscreen();
  SDL_ShowWindow(window_);
  frameWindow_.window = window_;
  frame_.Attach(&frameWindow_, CreatePresenter(window_, presenter_));
  // Covering the display ourselves waits for the frame: a renderer may make the window
  // anew, back at its first place.
  if (fullscreen_ && !managed) {
    ApplyFullscreen();
    frame_.Resize();
  }
  SDL_StartTextInput();
}

void SdlHost::EnterTextMode() {
  graphics_ = false;
  frame_.Detach();
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  xConnection_ = -1;
  terminal_.Flush();
}

void SdlHost::Push(const KeyBytes& key) {
  for (int i = 0; i < key.count; ++i) keys_.push_back(key.bytes[i]);
}

// Closing the window is Alt-X. Anywhere else (a calculator, the help) Alt-X alone does
// not end the program, so Esc and Alt-X follow until it does; the exit screen's wait
// for a key takes the first of them.
void SdlHost::BeginClosing() {
  if (closing_) return;
  closing_ = true;
  Push(KeyBytes{{0, scan::AltX}, 2});
}

void SdlHost::KeepClosing() {
  if (!closing_ || !keys_.empty()) return;
  keys_.push_back(27);
  Push(KeyBytes{{0, scan::AltX}, 2});
}

void SdlHost::ToggleFullscreen() {
  fullscreen_ = !fullscreen_;
  ApplyFullscreen();
  frame_.Resize();
}

// With a window manager, SDL's full screen; without one (a bare X server) the window
// covers the display itself, and goes back to its own place and size after.
void SdlHost::ApplyFullscreen() {
  if (!coveringDisplay_ && HasWindowManager(window_)) {
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  } else if (fullscreen_) {
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_Rect display{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) == 0) {
      SDL_SetWindowPosition(window_, display.x, display.y);
      SDL_SetWindowSize(window_, display.w, display.h);
      coveringDisplay_ = true;
    }
  } else {
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    coveringDisplay_ = false;
  }
  SDL_ShowCursor(fullscreen_ ? SDL_DISABLE : SDL_ENABLE);
}

void SdlHost::PushHeldBack() {
  Push(heldBack_);
  heldBack_ = KeyBytes{};
}

// SDL queues a key's text right behind its key-down, in the same read of the display.
void SdlHost::Handle(const SDL_Event& event) {
  if (event.type == SDL_TEXTINPUT) {
    heldBack_ = KeyBytes{};
  } else {
    PushHeldBack();
  }
  switch (event.type) {
    case SDL_QUIT:
      BeginClosing();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          BeginClosing();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          frame_.Expose();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          frame_.Resize();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          held_.Clear();
          mod_ = KMOD_NONE;
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN: {
      const SDL_Scancode scancode = event.key.keysym.scancode;
      const std::uint16_t mod = event.key.keysym.mod;
      mod_ = mod;
      held_.KeyDown(UsageOf(scancode), ModifiersOf(mod));
      if (IsUserBreak(scancode, mod)) {
        RequestUserBreak();
      } else if (IsFullscreenToggle(scancode, mod)) {
        if (event.key.repeat == 0 && window_ != nullptr) ToggleFullscreen();
      } else if (IsKeypadDigitOrPoint(scancode)) {
        heldBack_ = KeyDownBytes(scancode, static_cast<std::uint16_t>(mod & ~KMOD_NUM));
      } else {
        Push(KeyDownBytes(scancode, mod));
      }
      break;
    }
    case SDL_KEYUP:
      mod_ = event.key.keysym.mod;
      held_.KeyUp(UsageOf(event.key.keysym.scancode), ModifiersOf(event.key.keysym.mod));
      break;
    case SDL_TEXTINPUT:
      for (char c : TextInputBytes(event.text.text, mod_)) {
        keys_.push_back(static_cast<std::uint8_t>(c));
      }
      break;
    default:
      break;
  }
}

// A pump on X reads the socket several times over. Nothing new can have come unless
// Xlib holds events or the last wait saw the connection readable (anything arriving
// since ends the next wait at once), so the events SDL already has are all there are.
void SdlHost::DrainEvents() {
  if (!video_) return;
  if (window_ == nullptr || xConnection_ < 0 || xReadable_ || XlibHoldsEvents(window_)) {
    SDL_PumpEvents();
    xReadable_ = false;
  }
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    Handle(event);
  }
  PushHeldBack();
}

void SdlHost::PumpUntil(std::uint64_t deadline, bool stopOnKey) {
  for (;;) {
    DrainEvents();
    CheckSignals();
    if (stopOnKey) {
      KeepClosing();
      if (!keys_.empty()) return;
    }
    const std::uint64_t now = Now();
    if (now >= deadline) return;
    if (window_ == nullptr) {
      const std::uint64_t left = std::min<std::uint64_t>(deadline - now, 50000);
      std::this_thread::sleep_for(std::chrono::microseconds(left));
      continue;
    }
    WaitForEvent(deadline);
  }
}

// On X the wait is a poll of the connection and of the signals' pipe once SDL has read
// everything queued. SDL's own wait would, for each event it reads while waiting, send
// itself a wake-up message through a second connection, and one still on its way when
// the window goes at the end makes Xlib end the process with an error.
void SdlHost::WaitForEvent(std::uint64_t deadline) {
  const std::uint64_t now = Now();
  if (xConnection_ < 0) {
    const std::uint64_t left = std::min(deadline - now, kReadSliceMicros);
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>((left + 999) / 1000)) != 0) {
      Handle(event);
      DrainEvents();  // and a keypad key's text, if it has one
    }
    return;
  }
  // PumpUntil has just drained the events; only what Xlib read meanwhile is left.
  if (XlibHoldsEvents(window_)) return;
  const int timeout =
      deadline == kForever
          ? -1
          : static_cast<int>(std::min<std::uint64_t>((deadline - now + 999) / 1000, INT32_MAX));
  pollfd fds[2] = {{xConnection_, POLLIN, 0}, {SignalWakeupFd(), POLLIN, 0}};
  if (poll(fds, fds[1].fd < 0 ? 1 : 2, timeout) <= 0) return;
  if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) xReadable_ = true;
  if ((fds[1].revents & POLLIN) != 0) DrainSignalWakeups();
}

bool SdlHost::TerminalKeyReady(std::uint64_t deadline) {
  const std::uint64_t now = Now();
  const int ms = now >= deadline ? 0 : static_cast<int>((deadline - now + 999) / 1000);
  pollfd in{STDIN_FILENO, POLLIN, 0};
  return poll(&in, 1, ms) > 0;
}

bool SdlHost::KeyWaiting() {
  CheckSignals();
  terminal_.Flush();
  if (!graphics_) return TerminalKeyReady(StartOfTick(TickOf(Now()) + 1));
  // A look, no wait: a loop that polls says with WaitForKeyOrTick when it next needs to.
  DrainEvents();
  KeepClosing();
  return !keys_.empty();
}

void SdlHost::WaitForKeyOrTick(std::uint32_t tick) {
  if (!graphics_) return;
  KeepClosing();
  if (keys_.empty()) PumpUntil(StartOfTick(tick), true);
}

std::uint8_t SdlHost::ReadKeyByte() {
  for (;;) {
    CheckSignals();
    terminal_.Flush();
    if (!graphics_) return ReadTerminalKey();
    KeepClosing();
    if (!keys_.empty()) {
      const std::uint8_t byte = keys_.front();
      keys_.pop_front();
      held_.ForgetTaps();
      return byte;
    }
    PumpUntil(xConnection_ >= 0 ? kForever : Now() + kReadSliceMicros, true);
  }
}

HeldKeys SdlHost::HeldKeyState() {
  DrainEvents();
  return held_.Look();
}

void SdlHost::WaitMicroseconds(std::uint32_t microseconds) {
  CheckSignals();
  PumpUntil(Now() + microseconds, false);
}

void SdlHost::Tone(unsigned hertz, unsigned milliseconds) {
  CheckSignals();
  const QuietFloatingPoint quiet;
  PlayTone(hertz, milliseconds, [this](std::uint64_t micros) { PumpUntil(Now() + micros, false); });
}

}  // namespace

std::unique_ptr<Host> CreateSdlHost(const WindowOptions& options) {
  return std::make_unique<SdlHost>(options);
}

}  // namespace tarvone
