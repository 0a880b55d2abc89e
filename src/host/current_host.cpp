/*
 * Holds the host in use without owning it, and aborts if it is asked for before being set.
 */
#include <cstdio>
#include <cstdlib>

#include "host/host.h"

namespace tarvone {

namespace {
Host* g_host = nullptr;
}

Host& CurrentHost() {
  if (g_host == nullptr) {
    std::fputs("tarvone: no host set\n", stderr);
    std::abort();
  }
  return *g_host;
}

void SetCurrentHost(Host* host) {
  g_host = host;
}

}  // namespace tarvone
