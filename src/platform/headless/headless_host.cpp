#include "platform/headless/headless_host.h"

#include <cstdio>

#include "platform/pc_timer.h"
#include "platform/posix/posix_services.h"
#include "platform/posix/signals.h"
#include "platform/program_end.h"

namespace tarvone {

namespace {

constexpr std::uint64_t kHeldKeyMicros = 100000;

}  // namespace

HeadlessHost::HeadlessHost(std::vector<ScriptItem> script) {
  version = KernelVersion();
  date = LocalDate();
  terminal_.SetEcho(false);
  AppendScript(script);
}

void HeadlessHost::AppendScript(const std::vector<ScriptItem>& more) {
  for (const ScriptItem& item : more) script_.push_back(Step{item});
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

HeadlessHost::Step* HeadlessHost::Front() {
  if (script_.empty()) return nullptr;
  Step& step = script_.front();
  if (!step.started) {
    step.started = true;
    if (step.item.kind == ScriptItem::Kind::Wait) {
      step.endMicros = StartOfTick(TickOf(micros_) + step.item.ticks);
    } else if (step.item.kind == ScriptItem::Kind::Held) {
      step.endMicros = micros_ + kHeldKeyMicros;
    }
  }
  return &step;
}

void HeadlessHost::TakeBreak() {
  script_.pop_front();
  RequestUserBreak();
  CheckSignals();
}

void HeadlessHost::AdvanceOneTick() {
  micros_ = StartOfTick(TickOf(micros_) + 1);
}

bool HeadlessHost::KeyWaiting() {
  CheckSignals();
  terminal_.Flush();
  if (!pending_.empty()) return true;
  for (;;) {
    Step* step = Front();
    if (step == nullptr) throw ScriptEnded{};
    switch (step->item.kind) {
      case ScriptItem::Kind::Bytes:
        return true;
      case ScriptItem::Kind::Break:
        TakeBreak();
        break;
      case ScriptItem::Kind::Wait:
      case ScriptItem::Kind::Held:
        if (micros_ >= step->endMicros) {
          script_.pop_front();
          continue;
        }
        AdvanceOneTick();
        return false;
    }
  }
}

std::uint8_t HeadlessHost::ReadKeyByte() {
  CheckSignals();
  terminal_.Flush();
  for (;;) {
    if (!pending_.empty()) {
      const std::uint8_t byte = pending_.front();
      pending_.pop_front();
      return byte;
    }
    Step* step = Front();
    if (step == nullptr) throw ScriptEnded{};
    switch (step->item.kind) {
      case ScriptItem::Kind::Bytes:
        pending_.assign(step->item.bytes.begin(), step->item.bytes.end());
        script_.pop_front();
        break;
      case ScriptItem::Kind::Break:
        TakeBreak();
        break;
      case ScriptItem::Kind::Wait:
      case ScriptItem::Kind::Held:
        if (micros_ < step->endMicros) micros_ = step->endMicros;
        script_.pop_front();
        break;
    }
  }
}

std::uint32_t HeadlessHost::TickCount() {
  return static_cast<std::uint32_t>(TickOf(micros_));
}

HeldKeys HeadlessHost::HeldKeyState() {
  Step* step = Front();
  if (step != nullptr && step->item.kind == ScriptItem::Kind::Held && micros_ < step->endMicros) {
    return step->item.held;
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

int HeadlessHost::CreateNewFile(const std::string& name, FileHandle& handle) {
  if (faults.createError != 0) return faults.createError;
  bytesWritten_ = 0;
  return CreateExclusive(name, handle);
}

int HeadlessHost::WriteFile(FileHandle handle, const void* data, std::size_t size) {
  if (faults.writeError != 0 &&
      bytesWritten_ + static_cast<long>(size) > faults.writeErrorAfterBytes) {
    return faults.writeError;
  }
  bytesWritten_ += static_cast<long>(size);
  return WriteAll(handle, data, size);
}

int HeadlessHost::CloseFile(FileHandle handle) {
  const int error = CloseHandle(handle);
  return faults.closeError != 0 ? faults.closeError : error;
}

void HeadlessHost::RemoveFile(const std::string& name) {
  RemovePath(name);
}

}  // namespace tarvone
