// The key-script reader: any text parses or is refused with a message, and never gives
// more keys than it has characters or a key of other than one or two bytes.
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_target.h"
#include "platform/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  const tarvone::KeyScriptResult result = tarvone::ParseKeyScript(script);
  if (result.items.size() > size) std::abort();  // every key takes at least one character
  for (const tarvone::ScriptItem& item : result.items) {
    if (item.kind() == tarvone::ScriptItem::Kind::Bytes &&
        (item.ByteCount() == 0 || item.ByteCount() > 2)) {
      std::abort();
    }
  }
  return 0;
}
