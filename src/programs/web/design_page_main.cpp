// The design page's WebAssembly module: the design subcommands' C function and nothing of
// the screens, so the page loads small and every call is answered at once. Its entry,
// tarvone_design, is in the design library (design_cli/design_api.h); this file gives the
// module a source of its own, and the pattern files the page's user chooses.
#include <string>

#include "design_cli/design_api.h"
#include "design_cli/pattern_source.h"

// A pattern file the page's user chose, kept for the words' pattern:NAME.
// NOLINTNEXTLINE(readability-identifier-naming): the C name the page calls
extern "C" void tarvone_design_keep_file(const char* name, const char* bytes, int length) {
  tarvone::KeepPatternFile(name, std::string(bytes, static_cast<std::size_t>(length)));
}
