#include "platform/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>

#include "host/pc_timer.h"
#include "host/program_end.h"
#include "host/scan_codes.h"
#include "platform/web/page_bridge.h"

namespace tarvone {

namespace {

// A deadline that never comes: a key read sleeps with no timer, until the page wakes it.
constexpr std::uint64_t kNoDeadline = std::numeric_limits<std::uint64_t>::max();

// Extended keys the program acts on: its function keys, Alt-X, Shift-Tab and the
// navigation block.
bool ProgramsScan(std::uint8_t scan) {
  switch (scan) {
    case scan::F1:
    case scan::F3:
    case scan::F7:
    case scan::F8:
    case scan::AltX:
    case scan::ShiftTab:
      return true;
    default:
      return scan >= scan::Home && scan <= scan::Del;
  }
}

}  // namespace

WebHost::WebHost() : startMs_(emscripten_get_now()) {
  terminal_.SetEcho(false);
}

void WebHost::Restart() {
  keys_.clear();
  held_.Clear();
  userBreak_ = false;
  files_.clear();
  frame_.Forget();
}

std::uint64_t WebHost::Now() const {
  const double ms = emscripten_get_now() - startMs_;
  return ms <= 0 ? 0 : static_cast<std::uint64_t>(ms * 1000.0);
}

void WebHost::SleepUntil(std::uint64_t deadline, bool stopOnKey) {
  for (;;) {
    if (stopOnKey && !keys_.empty()) return;
    if (userBreak_) return;
    if (deadline != kNoDeadline && Now() >= deadline) return;
    page_wait(deadline == kNoDeadline ? -1.0 : startMs_ + static_cast<double>(deadline) / 1000.0,
              stopOnKey ? 1 : 0);
  }
}

void WebHost::TakeBreak() {
  if (!userBreak_) return;
  userBreak_ = false;
  keys_.clear();
  throw EndWithCode(kExitUserBreak);
}

void WebHost::Push(const KeyBytes& key) {
  for (int i = 0; i < key.count; ++i) keys_.push_back(key.bytes[i]);
}

bool WebHost::KeyDown(std::uint16_t usage, KeyModifiers mods, char32_t character) {
  held_.KeyDown(usage, mods);
  if (IsUserBreak(usage, mods)) {
    userBreak_ = true;
    return true;
  }
  if (IsFullscreenToggle(usage, mods)) {
    page_toggle_fullscreen();
    return true;
  }
  const std::string typed = TypedBytes(character, mods);
  KeyBytes key;
  if (!IsKeypadDigitOrPoint(usage) || character == 0) {
    // A keypad digit that typed nothing is a navigation key, whatever Num Lock says.
    KeyModifiers navigation = mods;
    if (IsKeypadDigitOrPoint(usage)) navigation.numLock = false;
    key = KeyDownBytes(usage, navigation);
  }
  Push(key);
  for (char c : typed) keys_.push_back(static_cast<std::uint8_t>(c));
  if (!typed.empty()) return true;
  if (key.count == 1) return !mods.ctrl;  // Enter, Esc, Backspace, Tab; not Ctrl-letters
  if (key.count == 2)
    return (!mods.alt || key.bytes[1] == scan::AltX) && ProgramsScan(key.bytes[1]);
  return false;
}

void WebHost::KeyUp(std::uint16_t usage, KeyModifiers mods) {
  held_.KeyUp(usage, mods);
}

void WebHost::ShowPicture(const Picture& picture) {
  frame_.Show(picture);
}

void WebHost::EnterGraphicsMode() {
  page_enter_graphics();
}

// The blank text screen; the page says the program has ended once the run is over.
void WebHost::EnterTextMode() {
  terminal_.Flush();
  page_enter_text();
}

// A look, no wait: a loop that polls says with WaitForKeyOrTick when it next needs to.
bool WebHost::KeyWaiting() {
  TakeBreak();
  terminal_.Flush();
  return !keys_.empty();
}

void WebHost::WaitForKeyOrTick(std::uint32_t tick) {
  TakeBreak();
  SleepUntil(StartOfTick(tick), true);
  TakeBreak();
}

std::uint8_t WebHost::ReadKeyByte() {
  for (;;) {
    TakeBreak();
    terminal_.Flush();
    if (!keys_.empty()) {
      const std::uint8_t byte = keys_.front();
      keys_.pop_front();
      held_.ForgetTaps();
      return byte;
    }
    SleepUntil(kNoDeadline, true);
  }
}

std::uint32_t WebHost::TickCount() {
  return static_cast<std::uint32_t>(TickOf(Now()));
}

HeldKeys WebHost::HeldKeyState() {
  return held_.Look();
}

void WebHost::WaitMicroseconds(std::uint32_t microseconds) {
  TakeBreak();
  SleepUntil(Now() + microseconds, false);
}

void WebHost::Tone(unsigned hertz, unsigned milliseconds) {
  TakeBreak();
  page_tone(static_cast<int>(hertz), static_cast<int>(milliseconds));
  SleepUntil(Now() + static_cast<std::uint64_t>(milliseconds) * 1000, false);
}

CalendarDate WebHost::Today() {
  int d[4] = {2006, 1, 5, 4};
  page_today(d);
  return CalendarDate{d[0], d[1], d[2], d[3]};
}

int WebHost::ListDirectory(std::vector<std::string>& names) {
  names = savedNow_;
  char* saved = page_saved_names();
  if (saved == nullptr) return 0;
  std::string name;
  for (const char* p = saved;; ++p) {
    if (*p == '\n' || *p == '\0') {
      if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) {
        names.push_back(name);
      }
      name.clear();
      if (*p == '\0') break;
    } else {
      name.push_back(*p);
    }
  }
  std::free(saved);
  return 0;
}

int WebHost::BeginNewFile(FileHandle& handle) {
  handle = nextHandle_++;
  files_[handle] = std::string();
  return 0;
}

int WebHost::WriteFile(FileHandle handle, const void* data, std::size_t size) {
  const auto file = files_.find(handle);
  if (file == files_.end()) return EBADF;
  file->second.append(static_cast<const char*>(data), size);
  return 0;
}

// The name is checked against what this browser saved, then the whole file is handed
// to the browser, which saves it as a download; only then does it count as saved.
int WebHost::LinkNewFile(FileHandle handle, const std::string& name) {
  const auto file = files_.find(handle);
  if (file == files_.end()) return EBADF;
  std::vector<std::string> names;
  ListDirectory(names);
  if (std::find(names.begin(), names.end(), name) != names.end()) return EEXIST;
  const std::string& bytes = file->second;
  if (page_save_download(name.c_str(), reinterpret_cast<const std::uint8_t*>(bytes.data()),
                         bytes.size()) != 0) {
    return EIO;
  }
  savedNow_.push_back(name);
  files_.erase(file);
  return 0;
}

}  // namespace tarvone
