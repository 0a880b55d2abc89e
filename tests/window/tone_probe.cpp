// Sounds the refusal tone once through the desktop host, the way a refused value does,
// and prints how long Beep held the program.
#include <chrono>
#include <cstdio>

#include "platform/sdl/sdl_host.h"
#include "screen/keyboard.h"

int main() {
  using namespace tarvone;
  std::unique_ptr<Host> host = CreateSdlHost(WindowOptions{});
  SetCurrentHost(host.get());
  const auto start = std::chrono::steady_clock::now();
  Beep();
  const std::chrono::duration<double> held = std::chrono::steady_clock::now() - start;
  SetCurrentHost(nullptr);
  host.reset();
  std::printf("%.3f\n", held.count());
  return 0;
}
