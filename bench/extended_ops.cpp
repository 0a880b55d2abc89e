// The basic operations of the x87 format in integers (numeric/soft_extended.h) against the
// host's long double, ns an operation over a table of random operands and their ratio:
// in WebAssembly long double is the quadruple format in software (what the extended type
// was carried in before), on x86 the x87 unit. Built and run by scripts/bench_extended.sh.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "numeric/soft_extended.h"

namespace {

using tarvone::numeric::SoftExtended;

constexpr int kCount = 4096;
constexpr int kRounds = 400;

// One pass over the table, a function of its own: WebAssembly engines compile a hot
// function again optimised, but not a loop already running (a long loop inside main would
// be timed in their first, quick compilation).
template <class T, class Operation>
[[gnu::noinline]] void Pass(const std::vector<T>& a, const std::vector<T>& b, Operation op,
                            std::vector<T>& out) {
  for (int i = 0; i < kCount; ++i) out[i] = op(a[i], b[i]);
}

template <class T, class Operation>
double NanosecondsAnOperation(const std::vector<T>& a, const std::vector<T>& b, Operation op) {
  volatile std::uint64_t sink = 0;  // keeps the results
  double best = 1e30;
  for (int trial = 0; trial < 8; ++trial) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<T> out(kCount);
    for (int r = 0; r < kRounds; ++r) Pass(a, b, op, out);
    const auto end = std::chrono::steady_clock::now();
    sink = sink + static_cast<std::uint64_t>(static_cast<double>(out[trial]) != 0);
    const double ns = std::chrono::duration<double, std::nano>(end - start).count();
    if (ns < best) best = ns;
  }
  return best / (static_cast<double>(kRounds) * kCount);
}

}  // namespace

int main() {
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> unit(0.5, 2.0);
  std::vector<long double> la(kCount);
  std::vector<long double> lb(kCount);
  std::vector<SoftExtended> sa(kCount);
  std::vector<SoftExtended> sb(kCount);
  for (int i = 0; i < kCount; ++i) {
    // 64 significant bits of every operand, as the calculators' values have.
    la[i] = static_cast<long double>(unit(random)) * (1 + 0x1p-40L * unit(random));
    lb[i] = static_cast<long double>(unit(random)) * (1 + 0x1p-40L * unit(random));
    sa[i] = SoftExtended(la[i]);
    sb[i] = SoftExtended(lb[i]);
    la[i] = static_cast<long double>(sa[i]);
    lb[i] = static_cast<long double>(sb[i]);
  }
  struct Row {
    const char* name;
    double soft;
    double wide;
  };
  // Each on operands in [0.5, 2] with 64 significant bits.
  const Row rows[] = {
      {"a + b",
       NanosecondsAnOperation(sa, sb, [](SoftExtended x, SoftExtended y) { return x + y; }),
       NanosecondsAnOperation(la, lb, [](long double x, long double y) { return x + y; })},
      {"a - b",
       NanosecondsAnOperation(sa, sb, [](SoftExtended x, SoftExtended y) { return x - y; }),
       NanosecondsAnOperation(la, lb, [](long double x, long double y) { return x - y; })},
      {"a * b",
       NanosecondsAnOperation(sa, sb, [](SoftExtended x, SoftExtended y) { return x * y; }),
       NanosecondsAnOperation(la, lb, [](long double x, long double y) { return x * y; })},
      {"a / b",
       NanosecondsAnOperation(sa, sb, [](SoftExtended x, SoftExtended y) { return x / y; }),
       NanosecondsAnOperation(la, lb, [](long double x, long double y) { return x / y; })},
      {"sqrt(a)",
       NanosecondsAnOperation(sa, sb, [](SoftExtended x, SoftExtended) { return x.SquareRoot(); }),
       NanosecondsAnOperation(la, lb,
                              [](long double x, long double) { return __builtin_sqrtl(x); })},
      {"a < b ? a : b",
       NanosecondsAnOperation(sa, sb, [](SoftExtended x, SoftExtended y) { return x < y ? x : y; }),
       NanosecondsAnOperation(la, lb, [](long double x, long double y) { return x < y ? x : y; })},
  };
  std::printf("%-14s %16s %16s %8s\n", "ns an op", "SoftExtended", "long double", "ratio");
  for (const Row& r : rows) {
    std::printf("%-14s %16.1f %16.1f %7.2fx\n", r.name, r.soft, r.wide, r.wide / r.soft);
  }
  return 0;
}
