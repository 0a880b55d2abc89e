/*
 * Turns the text of a key script into a list of steps, read left to right in one pass. A character
 * outside angle brackets becomes a one-byte key; a bracketed name is either a wait with its tick
 * count or is looked up, ignoring case, in a table built on first use. The first bad part stops
 * the reading with a message in error, and the steps read before it stay in items.
 */
#include "platform/key_script.h"

#include <cctype>
#include <map>

#include "platform/scan_codes.h"

namespace tarvone {

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

ScriptItem Key(std::initializer_list<std::uint8_t> bytes) {
  ScriptItem item;
  item.bytes = bytes;
  return item;
}

ScriptItem Held(bool HeldKeys::*member) {
  ScriptItem item;
  item.kind = ScriptItem::Kind::Held;
  // A null member gives a step that takes time but shows no held key, as for the left modifiers.
  if (member != nullptr) item.held.*member = true;
  return item;
}

const std::map<std::string, ScriptItem>& NamedKeys() {
  static const std::map<std::string, ScriptItem> names = [] {
    std::map<std::string, ScriptItem> m;
    m["enter"] = Key({13});
    m["esc"] = Key({27});
    m["backspace"] = Key({8});
    m["space"] = Key({32});
    m["tab"] = Key({9});
    m["up"] = Key({0, scan::Up});
    m["down"] = Key({0, scan::Down});
    m["left"] = Key({0, scan::Left});
    m["right"] = Key({0, scan::Right});
    m["home"] = Key({0, scan::Home});
    m["end"] = Key({0, scan::End});
    m["pgup"] = Key({0, scan::PgUp});
    m["pgdn"] = Key({0, scan::PgDn});
    m["ins"] = Key({0, scan::Ins});
    m["del"] = Key({0, scan::Del});
    for (int f = 1; f <= 10; ++f) {
      // Appended rather than "f" + ...: GCC 12 warns falsely (-Wrestrict) about the
      // insert that operator+ makes of a literal in front of a temporary string.
      std::string name = "f";
      name += std::to_string(f);
      // The function keys' scan codes are consecutive here, so f3 is scan::F1 + 2.
      m[name] = Key({0, static_cast<std::uint8_t>(scan::F1 + f - 1)});
    }
    m["alt-x"] = Key({0, scan::AltX});
    m["rshift"] = Held(&HeldKeys::rightShift);
    m["rctrl"] = Held(&HeldKeys::rightCtrl);
    m["ralt"] = Held(&HeldKeys::rightAlt);
    m["capslock"] = Held(&HeldKeys::capsLock);
    m["numlock"] = Held(&HeldKeys::numLock);
    m["scrolllock"] = Held(&HeldKeys::scrollLock);
    m["lshift"] = Held(nullptr);
    m["lctrl"] = Held(nullptr);
    m["lalt"] = Held(nullptr);
    m["win"] = Held(&HeldKeys::noCharacterKey);
    ScriptItem brk;
    brk.kind = ScriptItem::Kind::Break;
    m["break"] = brk;
    return m;
  }();
  return names;
}

}  // namespace

KeyScriptResult ParseKeyScript(const std::string& script) {
  KeyScriptResult result;
  std::size_t i = 0;
  while (i < script.size()) {
    const char c = script[i];
    // White space only separates here; a typed blank needs the key name space.
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c != '<') {
      result.items.push_back(Key({static_cast<std::uint8_t>(c)}));
      ++i;
      continue;
    }
    // A less-than sign always opens a name, so it can't be typed as itself, whereas a greater-than
    // sign outside a name can.
    const std::size_t close = script.find('>', i + 1);
    if (close == std::string::npos) {
      result.error = "unclosed key name at \"" + script.substr(i) + "\"";
      return result;
    }
    const std::string name = script.substr(i + 1, close - i - 1);
    const std::string lower = Lower(name);
    if (lower.rfind("wait:", 0) == 0) {
      const std::string digits = lower.substr(5);
      // At most six digits, so the value is 999999 or less and stoul can't throw for range. A sign
      // or a blank is refused too, since only digits pass.
      if (digits.empty() || digits.size() > 6 ||
          digits.find_first_not_of("0123456789") != std::string::npos) {
        result.error = "bad wait <" + name + ">";
        return result;
      }
      ScriptItem wait;
      wait.kind = ScriptItem::Kind::Wait;
      wait.ticks = static_cast<unsigned>(std::stoul(digits));
      result.items.push_back(wait);
    } else {
      const auto found = NamedKeys().find(lower);
      if (found == NamedKeys().end()) {
        // Shows the name as it was written, not the lowered copy used for the lookup.
        result.error = "unknown key name <" + name + ">";
        return result;
      }
      result.items.push_back(found->second);
    }
    i = close + 1;
  }
  return result;
}

}  // namespace tarvone
