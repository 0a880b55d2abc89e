// The web host: the program as one static page. What it supports:
//  - the picture on a canvas through the 16 palette registers, the border colour round
//    it, sent only when the picture or a register changed, and then only the box that
//    changed; at the end the blank screen of text mode 3;
//  - keys from the page's key events through the PC key table the window uses, the held
//    keys for the help viewer, Ctrl-Break, Alt-Enter for full screen;
//  - the 18.2 Hz tick from performance.now(); waits give the browser its turn (no busy
//    loop): a blinking field sleeps until its next blink change or a key, a key read
//    with no timer at all until the page wakes it;
//  - the refusal tone through WebAudio;
//  - the results file as a download, named and numbered as on disk, the numbering kept
//    from the names saved in this browser;
//  - DOS 6.22 and a colour display, so the start-up checks pass.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/terminal_text.h"
#include "platform/pc_keys.h"
#include "platform/web/web_frame.h"

namespace tarvone {

class WebHost final : public Host {
 public:
  WebHost();

  // A key went down on the page; character is what it typed (a Unicode code point, 0 if
  // nothing).
  // True when the key is one the program acts on, so the browser's own action for it
  // is suppressed; the browser keeps the rest (F5, F11, Alt-Left, Ctrl-T ...).
  bool KeyDown(std::uint16_t usage, KeyModifiers mods, char32_t character);
  void KeyUp(std::uint16_t usage, KeyModifiers mods);
  void FocusLost() { held_.Clear(); }
  // True when the sleeping program has something to wake for: key bytes or a break.
  bool WantsWake() const { return !keys_.empty() || userBreak_; }
  // A new run: no keys left over, the whole picture sent again.
  void Restart();

  void ShowPicture(const Picture& picture) override;
  void EnterGraphicsMode() override;
  void EnterTextMode() override;
  void WriteTerminalText(int col, int row, const std::string& cp437) override {
    terminal_.Write(col, row, cp437);
  }
  bool TerminalIsInteractive() override { return false; }
  bool KeyWaiting() override;
  void WaitForKeyOrTick(std::uint32_t tick) override;
  std::uint8_t ReadKeyByte() override;
  std::uint32_t TickCount() override;
  HeldKeys HeldKeyState() override;
  void WaitMicroseconds(std::uint32_t microseconds) override;
  void Tone(unsigned hertz, unsigned milliseconds) override;
  CalendarDate Today() override;
  OsVersion Version() override { return OsVersion{6, 22}; }
  std::uint8_t DisplayCode() override { return kColourDisplayCode; }
  int ListDirectory(std::vector<std::string>& names) override;
  // A new file is kept in memory until it gets its name; then it goes to the browser
  // as a download.
  int BeginNewFile(FileHandle& handle) override;
  int WriteFile(FileHandle handle, const void* data, std::size_t size) override;
  int LinkNewFile(FileHandle handle, const std::string& name) override;
  void DiscardNewFile(FileHandle handle) override { files_.erase(handle); }

 private:
  // Microseconds since the page started the program.
  std::uint64_t Now() const;
  // Sleeps until deadline (microseconds; kNoDeadline: no timer), or until a key byte is
  // queued when stopOnKey.
  void SleepUntil(std::uint64_t deadline, bool stopOnKey);
  void TakeBreak();
  void Push(const KeyBytes& key);

  double startMs_ = 0;
  std::deque<std::uint8_t> keys_;
  HeldKeyTracker held_;
  bool userBreak_ = false;
  WebFrame frame_;
  TerminalText terminal_;
  std::map<FileHandle, std::string> files_;
  FileHandle nextHandle_ = 1;
  // Names saved during this visit, in case the browser keeps no storage for the page.
  std::vector<std::string> savedNow_;
};

}  // namespace tarvone
