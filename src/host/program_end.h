// The ways the program ends other than returning from the menu loop. ProgramEnd carries
// what the exit screen shows: the exit code and, for a fault, the fault address.
#pragma once

#include <cstdint>

namespace tarvone {

inline constexpr int kExitDosTooOld = 3;
inline constexpr int kExitNoColourDisplay = 4;
inline constexpr int kExitDivideByZero = 200;
inline constexpr int kExitOverflow = 205;
inline constexpr int kExitInvalidOperation = 207;
inline constexpr int kExitUserBreak = 255;

struct FaultAddress {
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;
};

struct ProgramEnd {
  int exitCode = 0;
  bool hasFaultAddress = false;
  FaultAddress address;
};

inline ProgramEnd EndWithCode(int exitCode) {
  ProgramEnd end;
  end.exitCode = exitCode;
  return end;
}

// SIGTERM, SIGHUP or SIGQUIT: leave at once, with the display given back, and no exit
// screen; the process ends with status 128 + the signal's number, as a shell reports it.
struct TerminateRequest {
  int signal = 15;
  int Status() const { return 128 + signal; }
};

}  // namespace tarvone
