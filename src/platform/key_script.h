// Key scripts for the headless host: "<Name>" is a named key, any other character is
// typed as itself, white space outside <> is skipped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host.h"

namespace tarvone {

struct ScriptItem {
  enum class Kind {
    Bytes,  // a key: one character byte, or 0 and a scan code
    Held,   // a key held down for 100 ms that gives no character
    Break,  // a user break
    Wait,   // ticks passing with no key
  };
  Kind kind = Kind::Bytes;
  std::vector<std::uint8_t> bytes;
  HeldKeys held;  // for Held: what the help viewer sees (nothing for the left modifiers)
  unsigned ticks = 0;
};

struct KeyScriptResult {
  std::vector<ScriptItem> items;
  std::string error;  // empty when the script was read; else names the bad part
};

KeyScriptResult ParseKeyScript(const std::string& script);

}  // namespace tarvone
