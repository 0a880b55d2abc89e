// The design page's WebAssembly module: the design subcommands' C function and nothing of
// the screens, so the page loads small and every call is answered at once. Its one entry,
// tarvone_design, is in the design library (design_cli/design_api.h); this file gives the
// module a source of its own.
#include "design_cli/design_api.h"
