// Key scripts for the headless host: "<Name>" is a named key, any other character is
// typed as itself, white space outside <> is skipped. A script is held as one array of
// four-byte steps, so even the longest accepted script stays small in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"

namespace tarvone {

// The longest script file the command line accepts; far more keys than any session.
inline constexpr std::size_t kKeyScriptLimitBytes = 16u << 20;

class ScriptItem {
 public:
  enum class Kind : std::uint8_t {
    Bytes,  // a key: one character byte, or 0 and a scan code
    Held,   // a key held down for 100 ms that gives no character
    Break,  // a user break
    Wait,   // ticks passing with no key
  };
  // The longest wait a script may ask for, in ticks.
  static constexpr unsigned kMaxWaitTicks = 999999;

  static ScriptItem Character(std::uint8_t code);
  static ScriptItem Extended(std::uint8_t scanCode);
  static ScriptItem HeldDown(const HeldKeys& held);
  static ScriptItem UserBreak();
  static ScriptItem WaitTicks(unsigned ticks);

  Kind ItemKind() const { return kind_; }
  // For Bytes: the key's one or two bytes.
  std::size_t ByteCount() const { return a_; }
  std::uint8_t Byte(std::size_t i) const { return i == 0 ? b_ : c_; }
  // For Held: what the help viewer sees (nothing for the left modifiers).
  HeldKeys Held() const;
  // For Wait.
  unsigned Ticks() const { return a_ | (b_ << 8) | (static_cast<unsigned>(c_) << 16); }

 private:
  Kind kind_ = Kind::Bytes;
  std::uint8_t a_ = 0;
  std::uint8_t b_ = 0;
  std::uint8_t c_ = 0;
};
static_assert(sizeof(ScriptItem) == 4);

using KeyScript = std::vector<ScriptItem>;

struct KeyScriptResult {
  KeyScript items;
  std::string error;  // empty when the script was read; else where and what the bad part is
};

KeyScriptResult ParseKeyScript(std::string_view script);

}  // namespace tarvone
