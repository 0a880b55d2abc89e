#include "feed/quadrature.h"

#include <algorithm>
#include <array>
#include <queue>

#include "numeric/extended_math.h"
#include "numeric/portable_math.h"

namespace tarvone {
namespace {

constexpr int kPoints = 16;
constexpr Extended kRelativeTolerance = 1e-12L;
constexpr int kMostPieces = 20000;

struct GaussRule {
  std::array<Extended, kPoints> node{};
  std::array<Extended, kPoints> weight{};
};

// The zeros of the Legendre polynomial P16 by Newton's method from Tricomi's first
// guesses, and the weights 2 / ((1 - x^2) P16'(x)^2).
GaussRule MakeGaussRule() {
  GaussRule rule;
  for (int i = 0; i < kPoints; ++i) {
    Extended x = portable::Cos(kPiExtended * (i + 0.75L) / (kPoints + 0.5L));
    Extended derivative = 0;
    for (int step = 0; step < 100; ++step) {
      Extended p0 = 1.0L;
      Extended p1 = x;
      for (int n = 2; n <= kPoints; ++n) {
        const Extended p2 = ((2.0L * n - 1.0L) * x * p1 - (n - 1.0L) * p0) / n;
        p0 = p1;
        p1 = p2;
      }
      derivative = kPoints * (x * p1 - p0) / (x * x - 1.0L);
      const Extended dx = p1 / derivative;
      x -= dx;
      if (Fabs(dx) < 1e-20L) break;
    }
    rule.node[i] = x;
    rule.weight[i] = 2.0L / ((1.0L - x * x) * derivative * derivative);
  }
  return rule;
}

const GaussRule& Rule() {
  static const GaussRule kRule = MakeGaussRule();
  return kRule;
}

Extended Gauss(const Integrand& f, Extended a, Extended b) {
  const GaussRule& rule = Rule();
  const Extended half = (b - a) / 2;
  const Extended mid = (a + b) / 2;
  Extended sum = 0;
  for (int i = 0; i < kPoints; ++i) sum += rule.weight[i] * f(mid + half * rule.node[i]);
  return sum * half;
}

struct Piece {
  Extended a = 0;
  Extended b = 0;
  Extended left = 0;  // the rule over each half, kept for when the piece is halved
  Extended right = 0;
  Extended value = 0;  // over the two halves
  Extended error = 0;  // against the rule over the whole piece
  // The worst first, and of equal errors the one further left: an order without ties, so
  // that every C++ library's heap takes the pieces, and sums them, in the same order.
  bool operator<(const Piece& other) const {
    return error < other.error || (error == other.error && a > other.a);
  }
};

// whole: the rule over all of [a, b], which the piece this one is half of has already.
Piece MakePiece(const Integrand& f, Extended a, Extended b, Extended whole) {
  const Extended mid = (a + b) / 2;
  const Extended left = Gauss(f, a, mid);
  const Extended right = Gauss(f, mid, b);
  const Extended value = left + right;
  return {a, b, left, right, value, Fabs(value - whole)};
}

}  // namespace

Extended Integrate(const Integrand& f, Extended a, Extended b,
                   const std::vector<Extended>& breaks) {
  if (!(b > a)) return 0;
  std::vector<Extended> ends = {a};
  for (const Extended at : breaks) {
    if (at > a && at < b) ends.push_back(at);
  }
  ends.push_back(b);
  std::sort(ends.begin(), ends.end());

  std::priority_queue<Piece> pieces;
  Extended value = 0;
  Extended error = 0;
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    if (!(ends[i + 1] > ends[i])) continue;
    const Piece piece = MakePiece(f, ends[i], ends[i + 1], Gauss(f, ends[i], ends[i + 1]));
    value += piece.value;
    error += piece.error;
    pieces.push(piece);
  }
  int count = static_cast<int>(pieces.size());
  while (!pieces.empty() && error > kRelativeTolerance * Fabs(value) && error > 1e-30L &&
         count < kMostPieces) {
    const Piece worst = pieces.top();
    pieces.pop();
    const Extended mid = (worst.a + worst.b) / 2;
    if (!(mid > worst.a && mid < worst.b)) break;  // no narrower piece in the extended format
    const Piece left = MakePiece(f, worst.a, mid, worst.left);
    const Piece right = MakePiece(f, mid, worst.b, worst.right);
    value += left.value + right.value - worst.value;
    error += left.error + right.error - worst.error;
    pieces.push(left);
    pieces.push(right);
    ++count;
  }
  // Summed again from the pieces, so the running sum's rounding does not stay in it.
  Extended total = 0;
  while (!pieces.empty()) {
    total += pieces.top().value;
    pieces.pop();
  }
  return total;
}

}  // namespace tarvone
