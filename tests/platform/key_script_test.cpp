/*
 * Checks how ParseKeyScript turns text into compact items: key bytes, held keys, waits and breaks.
 * Errors come back as text in the result, empty on success, so the tests look at that string
 * before or instead of the items.
 */
#include "host/key_script.h"

#include <gtest/gtest.h>

namespace tarvone {
namespace {

// Joins the bytes of all items into one list, so a case needn't say how they are split among
// items. It suits only scripts of plain keys: a wait, held key or break fails the kind check.
std::vector<std::uint8_t> Bytes(const std::string& script) {
  const KeyScriptResult parsed = ParseKeyScript(script);
  EXPECT_EQ(parsed.error, "");
  std::vector<std::uint8_t> bytes;
  for (const ScriptItem& item : parsed.items) {
    EXPECT_EQ(item.ItemKind(), ScriptItem::Kind::Bytes);
    for (std::size_t i = 0; i < item.ByteCount(); ++i) bytes.push_back(item.Byte(i));
  }
  return bytes;
}

TEST(KeyScriptTest, NamedKeysGiveTheirBytes) {
  // Extended keys give a 0 and then their scan code. Blanks, tabs and newlines in the script are
  // skipped, so a typed space must be written <Space>, and key names ignore case.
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
  EXPECT_TRUE(parsed.items[0].Held().rightShift);
  EXPECT_FALSE(parsed.items[1].Held().Any());  // the left modifiers never count
  EXPECT_TRUE(parsed.items[2].Held().noCharacterKey);
  EXPECT_TRUE(parsed.items[3].Held().capsLock);
  EXPECT_EQ(parsed.items[4].ItemKind(), ScriptItem::Kind::Wait);
  EXPECT_EQ(parsed.items[4].Ticks(), 7u);
  EXPECT_EQ(parsed.items[5].ItemKind(), ScriptItem::Kind::Break);
}

TEST(KeyScriptTest, RefusesUnknownNames) {
  // In turn: a misspelt name, a wait without a number, a wait with a letter, a name never closed
  // and an empty name.
  for (const char* script : {"<Enterr>", "<Wait:>", "<Wait:x>", "12<Enter", "<>"}) {
    SCOPED_TRACE(script);
    EXPECT_NE(ParseKeyScript(script).error, "");
  }
  EXPECT_NE(ParseKeyScript("<Foo>").error.find("<Foo>"), std::string::npos);
}

// A bad part far into a long script is named by its place and a short, printable piece.
TEST(KeyScriptTest, ErrorsQuoteAShortEscapedExcerpt) {
  // Places count from byte 1, and excerpts stop at 40 characters: an unclosed name's includes its
  // bracket, leaving 39 k's, while an unknown name's has 40 inside the brackets.
  const std::string longTail(1000000, 'k');
  struct {
    std::string script;
    std::string error;
  } const cases[] = {
      {"12<Enter", "unclosed key name at byte 3: \"<Enter\""},
      {"ab<" + longTail, "unclosed key name at byte 3: \"<" + std::string(39, 'k') + "...\""},
      {"<" + longTail + ">", "unknown key name <" + std::string(40, 'k') + "...> at byte 1"},
      {"<F1><Wait:1234567>", "bad wait <Wait:1234567> at byte 5"},
      {std::string("<\x1b[2J\x07\"\\\xff"),
       "unclosed key name at byte 1: \"<\\x1b[2J\\x07\\\"\\\\\\xff\""},
      {"<\n\t\r", "unclosed key name at byte 1: \"<\\n\\t\\r\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(ParseKeyScript(c.script).error, c.error);
  }
}

// Four bytes a step, in an array of exactly the steps' size.
TEST(KeyScriptTest, StepsAreHeldCompactly) {
  // One item for each of the 100000 digits and one for the wait make 100001. The six-digit wait
  // must come back whole from a four-byte item.
  const KeyScriptResult parsed = ParseKeyScript(std::string(100000, '5') + "<Wait:999999>");
  ASSERT_EQ(parsed.items.size(), 100001u);
  EXPECT_EQ(parsed.items.capacity(), parsed.items.size());
  EXPECT_EQ(sizeof(ScriptItem), 4u);
  EXPECT_EQ(parsed.items.back().Ticks(), 999999u);
}

}  // namespace
}  // namespace tarvone
