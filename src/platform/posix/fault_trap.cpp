// The arithmetic-fault trap on POSIX: the traps on through glibc's feenableexcept, a
// SIGFPE handler that notes the code and the faulting address and jumps back out.
#include <cfenv>
#include <csetjmp>
#include <csignal>
#include <cstdint>

#include "host/host.h"
#include "host/program_end.h"

// NOLINTNEXTLINE(readability-identifier-naming): the linker's name
extern "C" char __executable_start;  // first byte of the program image (GNU ld)

namespace tarvone {

namespace {

sigjmp_buf g_faultJump;
volatile sig_atomic_t g_faultCode = 0;
volatile std::uintptr_t g_faultOffset = 0;

void OnFloatingPointFault(int, siginfo_t* info, void*) {
  switch (info->si_code) {
    case FPE_FLTDIV:
    case FPE_INTDIV:
      g_faultCode = kExitDivideByZero;
      break;
    case FPE_FLTOVF:
      g_faultCode = kExitOverflow;
      break;
    default:
      g_faultCode = kExitInvalidOperation;
      break;
  }
  g_faultOffset = reinterpret_cast<std::uintptr_t>(info->si_addr) -
                  reinterpret_cast<std::uintptr_t>(&__executable_start);
  siglongjmp(g_faultJump, 1);
}

constexpr int kTrappedExceptions = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;

}  // namespace

void RunWithFpTraps(void (*calculation)()) {
  struct sigaction action = {};
  struct sigaction previous = {};
  action.sa_sigaction = OnFloatingPointFault;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  sigaction(SIGFPE, &action, &previous);

  if (sigsetjmp(g_faultJump, 1) == 0) {
    std::feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(kTrappedExceptions);
    calculation();
    fedisableexcept(kTrappedExceptions);
    std::feclearexcept(FE_ALL_EXCEPT);
    sigaction(SIGFPE, &previous, nullptr);
    return;
  }
  // Back from the handler: the handler ran with a fresh floating-point state, which is
  // the one in force now, but clear and mask again to be sure.
  std::feclearexcept(FE_ALL_EXCEPT);
  fedisableexcept(kTrappedExceptions);
  sigaction(SIGFPE, &previous, nullptr);
  ProgramEnd end;
  end.exitCode = g_faultCode;
  end.hasFaultAddress = true;
  end.address.segment = static_cast<std::uint16_t>((g_faultOffset >> 16) & 0xFFFF);
  end.address.offset = static_cast<std::uint16_t>(g_faultOffset & 0xFFFF);
  throw end;
}

}  // namespace tarvone
