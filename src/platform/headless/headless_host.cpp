/*
 * Plays a key script against a virtual clock, so the program's polls, waits and tones move a
 * counter instead of taking real time. Both key calls look at the same front step through Front,
 * which fixes when a timed step ends, and move past it with PopFront. KeyWaiting lets one tick
 * pass per fruitless poll, while ReadKeyByte jumps to the end of a wait. A two-byte key stays in
 * pending_ between reads, and a used-up script ends the run by throwing ScriptEnded.
 */
#include "platform/headless/headless_host.h"

#include <cstdio>
#include <utility>

#include "host/pc_timer.h"
#include "host/program_end.h"
#include "os/os_services.h"
#include "platform/posix/signals.h"

namespace tarvone {

namespace {

constexpr std::uint64_t kHeldKeyMicros = 100000;

}  // namespace

HeadlessHost::HeadlessHost(KeyScript script) : script_(std::move(script)) {
  version = KernelVersion();
  date = LocalDate();
  terminal_.SetEcho(false);
}

void HeadlessHost::AppendScript(const KeyScript& more) {
  script_.insert(script_.end(), more.begin(), more.end());
}

void HeadlessHost::ShowPicture(const Picture&) {}

void HeadlessHost::EnterGraphicsMode() {
  graphicsEntered = true;
}

void HeadlessHost::EnterTextMode() {
  textModeEntered = true;
  terminal_.Flush();
}

void HeadlessHost::WriteTerminalText(int col, int row, const std::string& cp437) {
  terminal_.Write(col, row, cp437);
}

// The end time is worked out once, when the step first reaches the front, so asking again doesn't
// prolong it. HeldKeyState can start a step's time just as the key calls do.
const ScriptItem* HeadlessHost::Front() {
  if (next_ == script_.size()) return nullptr;
  const ScriptItem& step = script_[next_];
  if (!frontStarted_) {
    frontStarted_ = true;
    if (step.ItemKind() == ScriptItem::Kind::Wait) {
      // Ends on a tick boundary: a 3-tick wait met anywhere within tick 10 ends at the start of
      // tick 13.
      frontEndMicros_ = StartOfTick(TickOf(micros_) + step.Ticks());
    } else if (step.ItemKind() == ScriptItem::Kind::Held) {
      frontEndMicros_ = micros_ + kHeldKeyMicros;
    }
  }
  return &step;
}

void HeadlessHost::PopFront() {
  ++next_;
  frontStarted_ = false;
}

void HeadlessHost::TakeBreak() {
  // Popped first, so the break is already used up if CheckSignals leaves by an exception.
  PopFront();
  RequestUserBreak();
  CheckSignals();
}

void HeadlessHost::AdvanceOneTick() {
  micros_ = StartOfTick(TickOf(micros_) + 1);
}

bool HeadlessHost::KeyWaiting() {
  CheckSignals();
  terminal_.Flush();
  // A key half read counts as waiting, so its second byte is found before the script is looked at.
  if (pendingCount_ != 0) return true;
  for (;;) {
    const ScriptItem* step = Front();
    if (step == nullptr) throw ScriptEnded{};
    switch (step->ItemKind()) {
      case ScriptItem::Kind::Bytes:
        return true;
      case ScriptItem::Kind::Break:
        TakeBreak();
        break;
      case ScriptItem::Kind::Wait:
      case ScriptItem::Kind::Held:
        if (micros_ >= frontEndMicros_) {
          PopFront();
          continue;
        }
        // Without this step a loop that only polls would never reach the end of the wait.
        AdvanceOneTick();
        return false;
    }
  }
}

std::uint8_t HeadlessHost::ReadKeyByte() {
  CheckSignals();
  terminal_.Flush();
  for (;;) {
    if (pendingCount_ != 0) {
      const std::uint8_t byte = pending_[0];
      pending_[0] = pending_[1];
      --pendingCount_;
      return byte;
    }
    const ScriptItem* step = Front();
    if (step == nullptr) throw ScriptEnded{};
    switch (step->ItemKind()) {
      case ScriptItem::Kind::Bytes:
        // The step is copied out before PopFront; the next turn of the loop hands over the first
        // byte.
        pendingCount_ = step->ByteCount();
        pending_[0] = step->Byte(0);
        pending_[1] = step->Byte(1);
        PopFront();
        break;
      case ScriptItem::Kind::Break:
        TakeBreak();
        break;
      case ScriptItem::Kind::Wait:
      case ScriptItem::Kind::Held:
        if (micros_ < frontEndMicros_) micros_ = frontEndMicros_;
        PopFront();
        break;
    }
  }
}

std::uint32_t HeadlessHost::TickCount() {
  return static_cast<std::uint32_t>(TickOf(micros_));
}

HeldKeys HeadlessHost::HeldKeyState() {
  const ScriptItem* step = Front();
  if (step != nullptr && step->ItemKind() == ScriptItem::Kind::Held && micros_ < frontEndMicros_) {
    return step->Held();
  }
  return HeldKeys{};
}

void HeadlessHost::WaitMicroseconds(std::uint32_t microseconds) {
  CheckSignals();
  micros_ += microseconds;
}

void HeadlessHost::Tone(unsigned hertz, unsigned milliseconds) {
  ++toneCount;
  if (reportTones) std::fprintf(stderr, "tone %u Hz %u ms\n", hertz, milliseconds);
  micros_ += static_cast<std::uint64_t>(milliseconds) * 1000;
}

int HeadlessHost::ListDirectory(std::vector<std::string>& names) {
  if (faults.listError != 0) return faults.listError;
  return ListRegularFiles(names);
}

int HeadlessHost::BeginNewFile(FileHandle& handle) {
  if (faults.createError != 0) return faults.createError;
  bytesWritten_ = 0;
  return newFiles_.Begin(handle);
}

int HeadlessHost::WriteFile(FileHandle handle, const void* data, std::size_t size) {
  // The whole write is refused when it would pass the mark: with 100 allowed and 60 written, 40
  // more bytes go through but 41 fail.
  if (faults.writeError != 0 &&
      bytesWritten_ + static_cast<long>(size) > faults.writeErrorAfterBytes) {
    return faults.writeError;
  }
  bytesWritten_ += static_cast<long>(size);
  return newFiles_.Write(handle, data, size);
}

int HeadlessHost::LinkNewFile(FileHandle handle, const std::string& name) {
  if (faults.closeError != 0) return faults.closeError;
  return newFiles_.Link(handle, name);
}

void HeadlessHost::DiscardNewFile(FileHandle handle) {
  newFiles_.Discard(handle);
}

}  // namespace tarvone
