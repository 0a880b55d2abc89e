#include "feed/quadrature.h"

#include <algorithm>
#include <array>
#include <queue>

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

// The two integrands' values over a piece, as Piece's.
struct PairPiece {
  Extended a = 0;
  Extended b = 0;
  IntegrandPair left;
  IntegrandPair right;
  IntegrandPair value;
  IntegrandPair error;
  Extended weight = 0;  // the larger of the two errors against its whole integral
  bool operator<(const PairPiece& other) const {
    return weight < other.weight || (weight == other.weight && a > other.a);
  }
};

IntegrandPair GaussPair(const PairIntegrand& f, Extended a, Extended b) {
  const GaussRule& rule = Rule();
  const Extended half = (b - a) / 2;
  const Extended mid = (a + b) / 2;
  IntegrandPair sum;
  for (int i = 0; i < kPoints; ++i) {
    const IntegrandPair at = f(mid + half * rule.node[i]);
    sum.first += rule.weight[i] * at.first;
    sum.second += rule.weight[i] * at.second;
  }
  return {sum.first * half, sum.second * half};
}

PairPiece MakePairPiece(const PairIntegrand& f, Extended a, Extended b, IntegrandPair whole) {
  const Extended mid = (a + b) / 2;
  PairPiece piece{a, b, GaussPair(f, a, mid), GaussPair(f, mid, b), {}, {}, 0};
  piece.value = {piece.left.first + piece.right.first, piece.left.second + piece.right.second};
  piece.error = {Fabs(piece.value.first - whole.first), Fabs(piece.value.second - whole.second)};
  return piece;
}

// The share of each whole integral a piece's error is, by the sizes of the first pass.
struct ErrorScale {
  Extended first = 1;
  Extended second = 1;
  void Weigh(PairPiece& piece) const {
    piece.weight = std::max(piece.error.first / first, piece.error.second / second);
  }
};

Extended ScaleOf(Extended total) {
  const Extended size = Fabs(total);
  return size > 1e-30L ? size : 1e-30L;
}

}  // namespace

RunningIntegrals::RunningIntegrals(const PairIntegrand& f, Extended a, Extended b,
                                   const std::vector<Extended>& breaks)
    : end_(b) {
  if (!(b > a)) return;
  std::vector<Extended> ends = {a};
  for (const Extended at : breaks) {
    if (at > a && at < b) ends.push_back(at);
  }
  ends.push_back(b);
  std::sort(ends.begin(), ends.end());

  std::vector<PairPiece> firstPass;
  IntegrandPair value;
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    if (!(ends[i + 1] > ends[i])) continue;
    firstPass.push_back(MakePairPiece(f, ends[i], ends[i + 1], GaussPair(f, ends[i], ends[i + 1])));
    value.first += firstPass.back().value.first;
    value.second += firstPass.back().value.second;
  }
  const ErrorScale scale{ScaleOf(value.first), ScaleOf(value.second)};
  std::priority_queue<PairPiece> pieces;
  IntegrandPair error;
  for (PairPiece& piece : firstPass) {
    scale.Weigh(piece);
    error.first += piece.error.first;
    error.second += piece.error.second;
    pieces.push(piece);
  }
  const auto unfinished = [](Extended err, Extended val) {
    return err > kRelativeTolerance * Fabs(val) && err > 1e-30L;
  };
  const std::size_t most = pieces.size() + kMostPieces;
  while (!pieces.empty() &&
         (unfinished(error.first, value.first) || unfinished(error.second, value.second)) &&
         pieces.size() < most) {
    const PairPiece worst = pieces.top();
    const Extended mid = (worst.a + worst.b) / 2;
    if (!(mid > worst.a && mid < worst.b)) break;  // no narrower piece in the extended format
    pieces.pop();
    PairPiece left = MakePairPiece(f, worst.a, mid, worst.left);
    PairPiece right = MakePairPiece(f, mid, worst.b, worst.right);
    scale.Weigh(left);
    scale.Weigh(right);
    value.first += left.value.first + right.value.first - worst.value.first;
    value.second += left.value.second + right.value.second - worst.value.second;
    error.first += left.error.first + right.error.first - worst.error.first;
    error.second += left.error.second + right.error.second - worst.error.second;
    pieces.push(left);
    pieces.push(right);
  }
  // The pieces in their order along [a, b], and the sums below each.
  std::vector<PairPiece> along;
  along.reserve(pieces.size());
  while (!pieces.empty()) {
    along.push_back(pieces.top());
    pieces.pop();
  }
  std::sort(along.begin(), along.end(),
            [](const PairPiece& x, const PairPiece& y) { return x.a < y.a; });
  starts_.reserve(along.size());
  before_.reserve(along.size());
  IntegrandPair sum;
  for (const PairPiece& piece : along) {
    starts_.push_back(piece.a);
    before_.push_back(sum);
    sum.first += piece.value.first;
    sum.second += piece.value.second;
  }
  total_ = sum;
}

IntegrandPair RunningIntegrals::To(const PairIntegrand& f, Extended x) const {
  if (starts_.empty() || !(x > starts_.front())) return {};
  if (!(x < end_)) return total_;
  const std::size_t i = static_cast<std::size_t>(
                            std::upper_bound(starts_.begin(), starts_.end(), x) - starts_.begin()) -
                        1;
  IntegrandPair sum = before_[i];
  if (x > starts_[i]) {
    const IntegrandPair part = GaussPair(f, starts_[i], x);
    sum.first += part.first;
    sum.second += part.second;
  }
  return sum;
}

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
