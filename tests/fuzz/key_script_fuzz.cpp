// The key-script reader: any text parses or is refused with a short, printable message,
// and never gives more keys than it has characters, a key of other than one or two bytes,
// or a wait longer than a script may ask for.
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_target.h"
#include "host/key_script.h"

namespace {

// The longest message: its words, the place as a number, and an excerpt of about 40
// characters of the script.
constexpr std::size_t kLongestError = 120;

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tarvone::ScriptItem;
  const std::string script(reinterpret_cast<const char*>(data), size);
  const tarvone::KeyScriptResult result = tarvone::ParseKeyScript(script);
  Check(result.items.size() <= size);  // every key takes at least one character
  for (const ScriptItem& item : result.items) {
    if (item.ItemKind() == ScriptItem::Kind::Bytes) {
      Check(item.ByteCount() == 1 || item.ByteCount() == 2);
    }
    if (item.ItemKind() == ScriptItem::Kind::Wait) Check(item.Ticks() <= ScriptItem::kMaxWaitTicks);
  }
  if (!result.error.empty()) {
    Check(result.items.empty());
    Check(result.error.size() <= kLongestError);
    for (const char c : result.error) Check(c >= 0x20 && c < 0x7F);
  }
  return 0;
}
