/*
 * Turns the text of a key script into four-byte steps for a host to play. ParseKeyScript runs Scan
 * twice over the same text, first to count the steps and find errors, then to store them. Scan
 * takes plain characters as they are, looks names up in NamedKeys and reads waits itself. The
 * ScriptItem factories pack each step into a kind and three bytes whose meaning depends on that
 * kind, so the accessors must match the factories.
 */
#include "host/key_script.h"

#include <cctype>
#include <map>

#include "host/outside_text.h"
#include "host/scan_codes.h"

namespace tarvone {

namespace {

std::string Lower(std::string_view s) {
  std::string lower(s);
  // The cast matters: tolower is undefined for a negative char, which a byte above 7Fh can be.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// A null member gives a held step with no flag set. The left-hand modifiers use it: the step is
// still played, but Any() stays false and the help stays open.
ScriptItem Held(bool HeldKeys::*member) {
  HeldKeys held;
  if (member != nullptr) held.*member = true;
  return ScriptItem::HeldDown(held);
}

const std::map<std::string, ScriptItem, std::less<>>& NamedKeys() {
  static const std::map<std::string, ScriptItem, std::less<>> kNames = [] {
    std::map<std::string, ScriptItem, std::less<>> m;
    m["enter"] = ScriptItem::Character(13);
    m["esc"] = ScriptItem::Character(27);
    m["backspace"] = ScriptItem::Character(8);
    m["space"] = ScriptItem::Character(32);
    m["tab"] = ScriptItem::Character(9);
    m["up"] = ScriptItem::Extended(scan::Up);
    m["down"] = ScriptItem::Extended(scan::Down);
    m["left"] = ScriptItem::Extended(scan::Left);
    m["right"] = ScriptItem::Extended(scan::Right);
    m["home"] = ScriptItem::Extended(scan::Home);
    m["end"] = ScriptItem::Extended(scan::End);
    m["pgup"] = ScriptItem::Extended(scan::PgUp);
    m["pgdn"] = ScriptItem::Extended(scan::PgDn);
    m["ins"] = ScriptItem::Extended(scan::Ins);
    m["del"] = ScriptItem::Extended(scan::Del);
    // Relies on F1 to F10 having consecutive scan codes.
    for (int f = 1; f <= 10; ++f) {
      // Appended rather than "f" + ...: GCC 12 warns falsely (-Wrestrict) about the
      // insert that operator+ makes of a literal in front of a temporary string.
      std::string name = "f";
      name += std::to_string(f);
      m[name] = ScriptItem::Extended(static_cast<std::uint8_t>(scan::F1 + f - 1));
    }
    m["alt-x"] = ScriptItem::Extended(scan::AltX);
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
    m["break"] = ScriptItem::UserBreak();
    return m;
  }();
  return kNames;
}

// Offsets count from 0, messages from 1: a bad name opening at offset 2 is reported at byte 3.
std::string AtByte(std::size_t i) {
  return " at byte " + std::to_string(i + 1);
}

// Reads the script once, handing every step to emit; the error, or "".
template <typename Emit>
std::string Scan(std::string_view script, Emit&& emit) {
  // Steps in front of an error have already been emitted when the error is returned, so a caller
  // must not keep them without checking the result.
  std::size_t i = 0;
  while (i < script.size()) {
    const char c = script[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c != '<') {
      emit(ScriptItem::Character(static_cast<std::uint8_t>(c)));
      ++i;
      continue;
    }
    const std::size_t close = script.find('>', i + 1);
    if (close == std::string_view::npos) {
      return "unclosed key name" + AtByte(i) + ": \"" + TextExcerpt(script.substr(i)) + "\"";
    }
    const std::string_view name = script.substr(i + 1, close - i - 1);
    const std::string lower = Lower(name.substr(0, 16));  // longer than any name
    if (lower.rfind("wait:", 0) == 0) {
      const std::string_view digits = name.substr(5);
      // Six digits at most keep stoul in range and the value within kMaxWaitTicks. Leading zeros
      // count too, so <wait:0000001> is refused.
      if (digits.empty() || digits.size() > 6 ||
          digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return "bad wait <" + TextExcerpt(name) + ">" + AtByte(i);
      }
      emit(ScriptItem::WaitTicks(static_cast<unsigned>(std::stoul(std::string(digits)))));
    } else {
      const auto found = name.size() < 16 ? NamedKeys().find(lower) : NamedKeys().end();
      if (found == NamedKeys().end()) {
        return "unknown key name <" + TextExcerpt(name) + ">" + AtByte(i);
      }
      emit(found->second);
    }
    i = close + 1;
  }
  return "";
}

}  // namespace

ScriptItem ScriptItem::Character(std::uint8_t code) {
  ScriptItem item;
  item.a_ = 1;
  item.b_ = code;
  return item;
}

ScriptItem ScriptItem::Extended(std::uint8_t scanCode) {
  // b_ stays 0 and so becomes the first byte read, which marks the key as extended.
  ScriptItem item;
  item.a_ = 2;
  item.c_ = scanCode;
  return item;
}

ScriptItem ScriptItem::HeldDown(const HeldKeys& held) {
  ScriptItem item;
  item.kind_ = Kind::Held;
  // The order fixes the bit numbers that Held() decodes: rightAlt, at index 2, becomes bit value
  // 4. A change here needs the same change there.
  const bool bits[] = {held.rightShift, held.rightCtrl,  held.rightAlt, held.capsLock,
                       held.numLock,    held.scrollLock, held.sysReq,   held.noCharacterKey};
  for (int b = 0; b < 8; ++b) {
    if (bits[b]) item.a_ = static_cast<std::uint8_t>(item.a_ | (1u << b));
  }
  return item;
}

HeldKeys ScriptItem::Held() const {
  HeldKeys held;
  // In the other kinds a_ is a byte count or part of a wait, not flags.
  if (kind_ != Kind::Held) return held;
  held.rightShift = (a_ & 1) != 0;
  held.rightCtrl = (a_ & 2) != 0;
  held.rightAlt = (a_ & 4) != 0;
  held.capsLock = (a_ & 8) != 0;
  held.numLock = (a_ & 16) != 0;
  held.scrollLock = (a_ & 32) != 0;
  held.sysReq = (a_ & 64) != 0;
  held.noCharacterKey = (a_ & 128) != 0;
  return held;
}

ScriptItem ScriptItem::UserBreak() {
  ScriptItem item;
  item.kind_ = Kind::Break;
  return item;
}

ScriptItem ScriptItem::WaitTicks(unsigned ticks) {
  if (ticks > kMaxWaitTicks) ticks = kMaxWaitTicks;
  ScriptItem item;
  item.kind_ = Kind::Wait;
  // Low byte first, as Ticks() puts it together again: 999999 is 0F423Fh, stored as 3Fh, 42h, 0Fh.
  item.a_ = static_cast<std::uint8_t>(ticks & 0xFF);
  item.b_ = static_cast<std::uint8_t>((ticks >> 8) & 0xFF);
  item.c_ = static_cast<std::uint8_t>(ticks >> 16);
  return item;
}

KeyScriptResult ParseKeyScript(std::string_view script) {
  KeyScriptResult result;
  // Count first, then fill an array of exactly that size: no growth, no spare room.
  std::size_t count = 0;
  result.error = Scan(script, [&](const ScriptItem&) { ++count; });
  // Nothing has been stored yet, so a script with an error gives no items at all. The second pass
  // reads the same text and cannot fail, so its result is dropped.
  if (!result.error.empty()) return result;
  result.items.reserve(count);
  Scan(script, [&](const ScriptItem& item) { result.items.push_back(item); });
  return result;
}

}  // namespace tarvone
