#include "host/host.h"

namespace tarvone {

// WebAssembly has no floating-point traps and keeps no exception flags, so a
// calculation runs as it is here.
void RunWithFpTraps(void (*calculation)()) {
  calculation();
}

}  // namespace tarvone
