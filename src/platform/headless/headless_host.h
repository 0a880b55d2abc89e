// The headless host: keys from a script, a virtual clock and no sound, so blinking,
// tones and the help viewer's waits cost no real time. A check for a waiting key that
// finds none advances the clock by one tick; a wait or a tone by its length.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/key_script.h"
#include "platform/terminal_text.h"

namespace tarvone {

// Thrown when the program checks for or reads a key and the script is used up.
struct ScriptEnded {};

// File errors a test can inject (errno values; 0 = none).
struct FileFaults {
  int listError = 0;
  int createError = 0;
  int writeError = 0;
  long writeErrorAfterBytes = 0;  // writeError strikes once this many bytes are written
  int closeError = 0;
};

class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(std::vector<ScriptItem> script = {});

  // Settings a test may change before the run.
  OsVersion version;
  std::uint8_t displayCode = kColourDisplayCode;
  CalendarDate date;
  FileFaults faults;
  bool reportTones = false;  // "tone 877 Hz 400 ms" on stderr, as the command line does
  bool interactiveTerminal = false;

  // What the run did.
  int toneCount = 0;
  bool graphicsEntered = false;
  bool textModeEntered = false;
  std::uint64_t Microseconds() const { return micros_; }
  TerminalText& Terminal() { return terminal_; }
  void AppendScript(const std::vector<ScriptItem>& more);
  bool ScriptUsedUp() const { return script_.empty() && pending_.empty(); }

  void ShowPicture(const Picture& picture) override;
  void EnterGraphicsMode() override;
  void EnterTextMode() override;
  void WriteTerminalText(int col, int row, const std::string& cp437) override;
  bool TerminalIsInteractive() override { return interactiveTerminal; }
  bool KeyWaiting() override;
  std::uint8_t ReadKeyByte() override;
  std::uint32_t TickCount() override;
  HeldKeys HeldKeyState() override;
  void WaitMicroseconds(std::uint32_t microseconds) override;
  void Tone(unsigned hertz, unsigned milliseconds) override;
  CalendarDate Today() override { return date; }
  OsVersion Version() override { return version; }
  std::uint8_t DisplayCode() override { return displayCode; }
  int ListDirectory(std::vector<std::string>& names) override;
  int CreateNewFile(const std::string& name, FileHandle& handle) override;
  int WriteFile(FileHandle handle, const void* data, std::size_t size) override;
  int CloseFile(FileHandle handle) override;
  void RemoveFile(const std::string& name) override;

 private:
  struct Step {
    ScriptItem item;
    bool started = false;
    std::uint64_t endMicros = 0;
  };
  // The front item with its start time set, or nullptr when the script is used up.
  Step* Front();
  void AdvanceOneTick();
  // The script's <Break>: a user break, as Ctrl-C from the terminal.
  void TakeBreak();

  std::deque<Step> script_;
  std::deque<std::uint8_t> pending_;
  std::uint64_t micros_ = 0;
  long bytesWritten_ = 0;
  TerminalText terminal_;
};

}  // namespace tarvone
