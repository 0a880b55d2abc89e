// The one narrow interface through which the program reaches the machine: it stands for
// the BIOS and DOS services a PC gave the program (picture out; key bytes, tick count and held
// keys in; waits, the tone, the date, the directory and files, versions). Core code
// calls only this; the SDL2 window and the headless host implement it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvone {

struct Picture;

// Keys the help viewer treats as "held": the right-hand modifiers, the lock keys,
// SysRq, and any key that gives no character (Windows and menu keys). The left-hand
// Shift, Ctrl and Alt are deliberately absent: they never close the help.
struct HeldKeys {
  bool rightShift = false;
  bool rightCtrl = false;
  bool rightAlt = false;
  bool capsLock = false;
  bool numLock = false;
  bool scrollLock = false;
  bool sysReq = false;
  bool noCharacterKey = false;
  bool Any() const {
    return rightShift || rightCtrl || rightAlt || capsLock || numLock || scrollLock || sysReq ||
           noCharacterKey;
  }
};

struct CalendarDate {
  int year = 2006;
  int month = 1;
  int day = 5;
  int weekday = 4;  // 0 = Sunday
};

struct OsVersion {
  unsigned major = 0;
  unsigned minor = 0;
};

// Display combination code of a VGA with an analogue colour display.
inline constexpr std::uint8_t kColourDisplayCode = 8;

using FileHandle = int;

class Host {
 public:
  virtual ~Host() = default;

  // Picture out. The screen layer calls this when the picture or a palette register
  // has changed since the last call; the host shows it (or ignores it when headless).
  virtual void ShowPicture(const Picture& picture) = 0;
  // Graphics mode 12h on (a window opens) and text mode 3 (the window goes).
  virtual void EnterGraphicsMode() = 0;
  virtual void EnterTextMode() = 0;
  // Text written while no graphics mode is active goes to the terminal.
  virtual void WriteTerminalText(int col, int row, const std::string& cp437) = 0;
  virtual bool TerminalIsInteractive() = 0;

  // Keys in. KeyWaiting is the DOS input status: true when a key byte can be read. It
  // may block until the next tick or the next key, whichever comes first. ReadKeyByte
  // waits for a key: a character code, or 0 and then the scan code.
  virtual bool KeyWaiting() = 0;
  virtual std::uint8_t ReadKeyByte() = 0;
  virtual std::uint32_t TickCount() = 0;  // the 18.2 Hz BIOS tick count
  // Sleeps until a key is waiting or the tick count reaches tick. A host with a clock of
  // its own (the headless one advances it at every KeyWaiting) returns at once.
  virtual void WaitForKeyOrTick(std::uint32_t /*tick*/) {}
  virtual HeldKeys HeldKeyState() = 0;

  virtual void WaitMicroseconds(std::uint32_t microseconds) = 0;
  // Sounds a tone and returns once it has ended.
  virtual void Tone(unsigned hertz, unsigned milliseconds) = 0;

  virtual CalendarDate Today() = 0;
  virtual OsVersion Version() = 0;
  virtual std::uint8_t DisplayCode() = 0;

  // Files, with errno-style codes (0 = success). ListDirectory gives the names of the
  // ordinary files in the current directory. A new file is written whole or not at all:
  // BeginNewFile opens it unnamed in the current directory, WriteFile appends, and
  // LinkNewFile closes it and gives it a name, never replacing anything: a name in use,
  // by an entry of any kind, fails with EEXIST and leaves the file ready for another
  // name. DiscardNewFile removes whatever is left of it; call it after every Begin.
  virtual int ListDirectory(std::vector<std::string>& names) = 0;
  virtual int BeginNewFile(FileHandle& handle) = 0;
  virtual int WriteFile(FileHandle handle, const void* data, std::size_t size) = 0;
  virtual int LinkNewFile(FileHandle handle, const std::string& name) = 0;
  virtual void DiscardNewFile(FileHandle handle) = 0;
};

// The host in use; set once at start by the program's entry (or by a test).
Host& CurrentHost();
void SetCurrentHost(Host* host);

// Arithmetic faults, the one service the calculators need from the machine. Each
// calculation runs with the floating-point traps for division by zero, overflow and
// invalid operations on, so a fault ends the program through the exit screen (codes 200,
// 205, 207, with the faulting instruction's address) instead of putting a NaN on the
// screen: a fault throws ProgramEnd once the traps are off again. The calculation must own
// no objects that need destroying, as a trap may leave it by a long jump.
//
// The host's library defines it, not a Host object, because the design commands calculate
// with no screen host at all: SIGFPE on POSIX (platform/posix/fault_trap.cpp); the web
// page, whose machine has no traps, runs the calculation as it is.
void RunWithFpTraps(void (*calculation)());

}  // namespace tarvone
