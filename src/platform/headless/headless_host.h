// The headless host: keys from a script, a virtual clock and no sound, so blinking,
// tones and the help viewer's waits cost no real time. A check for a waiting key that
// finds none advances the clock by one tick; a wait or a tone by its length.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/key_script.h"
#include "host/terminal_text.h"
#include "platform/posix/new_files.h"

namespace tarvone {

// Thrown when the program checks for or reads a key and the script is used up.
struct ScriptEnded {};

// File errors a test can inject (errno values; 0 = none).
struct FileFaults {
  int listError = 0;
  int createError = 0;  // BeginNewFile
  int writeError = 0;
  long writeErrorAfterBytes = 0;  // writeError strikes once this many bytes are written
  int closeError = 0;             // closing, before the file is named
};

class HeadlessHost : public Host {
 public:
  // The script is taken over, not copied.
  explicit HeadlessHost(KeyScript script = {});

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
  void AppendScript(const KeyScript& more);
  bool ScriptUsedUp() const { return next_ == script_.size() && pendingCount_ == 0; }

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
  int BeginNewFile(FileHandle& handle) override;
  int WriteFile(FileHandle handle, const void* data, std::size_t size) override;
  int LinkNewFile(FileHandle handle, const std::string& name) override;
  void DiscardNewFile(FileHandle handle) override;

 private:
  // The next step with its start time set, or nullptr when the script is used up.
  const ScriptItem* Front();
  void PopFront();
  void AdvanceOneTick();
  // The script's <Break>: a user break, as Ctrl-C from the terminal.
  void TakeBreak();

  KeyScript script_;
  std::size_t next_ = 0;              // the step the host is at
  bool frontStarted_ = false;         // its time has begun
  std::uint64_t frontEndMicros_ = 0;  // when a wait or held key at the front ends
  std::uint8_t pending_[2] = {};      // bytes of the key being read
  std::size_t pendingCount_ = 0;
  std::uint64_t micros_ = 0;
  long bytesWritten_ = 0;
  TerminalText terminal_;
  NewFiles newFiles_;
};

}  // namespace tarvone
