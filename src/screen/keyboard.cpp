/*
 * Passes keys, ticks, waits and the tone to the current host. Whatever may wait or poll calls
 * ShowIfChanged first, so the user sees the latest drawing; reading the tick count does not.
 */
#include "screen/keyboard.h"

#include "host/host.h"
#include "screen/picture.h"

namespace tarvone {

std::uint8_t ReadKey() {
  ShowIfChanged();
  return CurrentHost().ReadKeyByte();
}

std::uint8_t InputStatus() {
  ShowIfChanged();
  return CurrentHost().KeyWaiting() ? 255 : 0;
}

std::uint32_t BiosTickCount() {
  return CurrentHost().TickCount();
}

void BiosWait(std::uint32_t microseconds) {
  ShowIfChanged();
  CurrentHost().WaitMicroseconds(microseconds);
}

void WaitForKeyOrTick(std::uint32_t tick) {
  ShowIfChanged();
  CurrentHost().WaitForKeyOrTick(tick);
}

void Beep() {
  ShowIfChanged();
  CurrentHost().Tone(kBeepHertz, kBeepMilliseconds);
}

}  // namespace tarvone
