#include "platform/key_script.h"

#include <gtest/gtest.h>

namespace tarvone {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& script) {
  const KeyScriptResult parsed = ParseKeyScript(script);
  EXPECT_EQ(parsed.error, "");
  std::vector<std::uint8_t> bytes;
  for (const ScriptItem& item : parsed.items) {
    EXPECT_EQ(item.kind, ScriptItem::Kind::Bytes);
    bytes.insert(bytes.end(), item.bytes.begin(), item.bytes.end());
  }
  return bytes;
}

TEST(KeyScriptTest, NamedKeysGiveTheirBytes) {
  struct {
    const char* script;
    std::vector<std::uint8_t> bytes;
  } const cases[] = {
      {"12.5", {'1', '2', '.', '5'}},
      {" 1 2\t\n", {'1', '2'}},
      {"<Enter><Esc><Backspace><Space><Tab>", {13, 27, 8, 32, 9}},
      {"<Up><Down><Left><Right>", {0, 72, 0, 80, 0, 75, 0, 77}},
      {"<Home><End><PgUp><PgDn><Ins><Del>", {0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83}},
      {"<F1><F3><F7><F8><F10>", {0, 59, 0, 61, 0, 65, 0, 66, 0, 68}},
      {"<Alt-X>", {0, 45}},
      {"<enter><alt-x>", {13, 0, 45}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(Bytes(c.script), c.bytes);
  }
}

TEST(KeyScriptTest, HeldKeysWaitsAndBreak) {
  const KeyScriptResult parsed = ParseKeyScript("<RShift><LShift><Win><CapsLock><Wait:7><Break>");
  ASSERT_EQ(parsed.error, "");
  ASSERT_EQ(parsed.items.size(), 6u);
  EXPECT_TRUE(parsed.items[0].held.rightShift);
  EXPECT_FALSE(parsed.items[1].held.Any());  // the left modifiers never count
  EXPECT_TRUE(parsed.items[2].held.noCharacterKey);
  EXPECT_TRUE(parsed.items[3].held.capsLock);
  EXPECT_EQ(parsed.items[4].kind, ScriptItem::Kind::Wait);
  EXPECT_EQ(parsed.items[4].ticks, 7u);
  EXPECT_EQ(parsed.items[5].kind, ScriptItem::Kind::Break);
}

TEST(KeyScriptTest, RefusesUnknownNames) {
  for (const char* script : {"<Enterr>", "<Wait:>", "<Wait:x>", "12<Enter", "<>"}) {
    SCOPED_TRACE(script);
    EXPECT_NE(ParseKeyScript(script).error, "");
  }
  EXPECT_NE(ParseKeyScript("<Foo>").error.find("<Foo>"), std::string::npos);
}

}  // namespace
}  // namespace tarvone
