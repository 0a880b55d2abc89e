// A calculation of the designs run as the screens run theirs: with the floating-point
// traps on, so an arithmetic fault throws ProgramEnd instead of giving a NaN.
#pragma once

#include <type_traits>

#include "host/host.h"

namespace tarvone {

// compute() under the traps. Its result must need no destroying, as a trap leaves the
// calculation by a long jump; one call at a time, as the screens' calculations run.
template <typename Compute>
auto Trapped(const Compute& compute) {
  using Result = decltype(compute());
  static_assert(std::is_trivially_destructible_v<Result>);
  static const Compute* job = nullptr;
  static Result* out = nullptr;
  Result result{};
  job = &compute;
  out = &result;
  RunWithFpTraps([] { *out = (*job)(); });
  return result;
}

}  // namespace tarvone
