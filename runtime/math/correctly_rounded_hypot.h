// hypot(x, y) correctly rounded: the exact sqrt(x^2 + y^2) rounded to
// nearest, ties to even, for every pair of doubles, with no overflow or
// underflow on the way. C libraries round hypot differently from one
// another; this one gives the same bits wherever IEEE double arithmetic
// is done as written (-ffp-contract=off).
//
// The squares are formed exactly as pairs of doubles (Dekker's product), the
// square root of their rounded sum is corrected by one Newton step, and the
// corrected value is rounded at both ends of a bound on its error. Only when
// the two ends round differently, so that the exact result lies next to the
// midpoint of two doubles, is the sign of (exact sum - midpoint^2) decided
// exactly, with ties going to the even neighbour.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace hypot_detail {

// hi + lo, exactly.
struct DoubleDouble {
  double hi;
  double lo;
};

inline DoubleDouble exact_square(double a) {
  constexpr double splitter = 134217729.0;  // 2^27 + 1
  const double p = a * a;
  const double t = splitter * a;
  const double high = t - (t - a);
  const double low = a - high;
  return {p, ((high * high - p) + 2.0 * high * low) + low * low};
}

inline DoubleDouble exact_sum(double a, double b) {
  const double s = a + b;
  const double b_part = s - a;
  return {s, (a - (s - b_part)) + (b - b_part)};
}

// Rounds to nearest, ties to even, the square root of sa + sb (the exact
// squares of the scaled arguments), knowing that it lies strictly between
// the adjacent doubles below and above unless it is their midpoint.
inline double round_near_midpoint(DoubleDouble sa, DoubleDouble sb, double below,
                                  double above) {
  const double gap = above - below;
  const DoubleDouble below_squared = exact_square(below);
  // (below + gap/2)^2 = below^2 + below*gap + gap^2/4, every term exact.
  const double terms[8] = {sa.hi, sa.lo, sb.hi, sb.lo, -below_squared.hi, -below_squared.lo,
                           -(below * gap), -(gap * gap * 0.25)};
  // A nonoverlapping expansion of the sum: its largest nonzero component
  // carries the sum's sign.
  double expansion[8];
  int count = 0;
  for (double term : terms) {
    double carry = term;
    for (int k = 0; k < count; ++k) {
      const DoubleDouble step = exact_sum(carry, expansion[k]);
      expansion[k] = step.lo;
      carry = step.hi;
    }
    expansion[count++] = carry;
  }
  double sign = 0.0;
  for (int k = count - 1; k >= 0 && sign == 0.0; --k) sign = expansion[k];
  if (sign > 0.0) return above;
  if (sign < 0.0) return below;
  std::uint64_t bits;
  std::memcpy(&bits, &below, sizeof bits);
  return (bits & 1u) == 0 ? below : above;
}

// Both arguments below 2^-1022: a = ma 2^-1074, b = mb 2^-1074, and the
// result, below 2^-1021, lies on the same grid: the nearest integer to
// sqrt(ma^2 + mb^2) (never a tie, since the sum is an integer).
inline double subnormal_hypot(double a, double b) {
  using wide = unsigned __int128;
  const auto ma = static_cast<std::uint64_t>(a * 0x1p1000 * 0x1p74);
  const auto mb = static_cast<std::uint64_t>(b * 0x1p1000 * 0x1p74);
  const wide n = wide(ma) * ma + wide(mb) * mb;
  auto k = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
  while (wide(k) * k > n) --k;
  while (wide(k + 1) * (k + 1) <= n) ++k;
  if (n - wide(k) * k > k) ++k;
  return static_cast<double>(k) * 0x1p-74 * 0x1p-1000;
}

}  // namespace hypot_detail

inline double correctly_rounded_hypot(double x, double y) {
  using namespace hypot_detail;
  if (std::isinf(x) || std::isinf(y)) return HUGE_VAL;
  if (std::isnan(x) || std::isnan(y)) return x + y;
  double a = std::fabs(x);
  double b = std::fabs(y);
  if (a < b) std::swap(a, b);
  // Beyond a ratio of 2^28, b^2 / (2a) is below half an ulp of a.
  if (b * 0x1p30 < a || b == 0.0) return a;
  if (a < 0x1p-1022) return subnormal_hypot(a, b);

  // Scale by a power of two so that both squares and their rounding
  // errors are normal doubles; b is within 2^30 of a here.
  double scale = 1.0;
  double unscale = 1.0;
  if (a > 0x1p400) {
    scale = 0x1p-600;
    unscale = 0x1p600;
  } else if (a < 0x1p-400) {
    scale = 0x1p800;
    unscale = 0x1p-800;
  }
  a *= scale;
  b *= scale;

  const DoubleDouble sa = exact_square(a);
  const DoubleDouble sb = exact_square(b);
  const DoubleDouble sum = exact_sum(sa.hi, sb.hi);
  const double h = std::sqrt(sum.hi);
  const DoubleDouble h_squared = exact_square(h);
  // sum.hi - h_squared.hi is exact (the two are within a few ulps).
  const double residual =
      (sum.hi - h_squared.hi) + (((sum.lo + sa.lo) + sb.lo) - h_squared.lo);
  const double step = residual / (h + h);
  // The corrected h + step is within 2^-100 h of the exact root.
  const double bound = h * 0x1p-96;
  const double below = h + (step - bound);
  const double above = h + (step + bound);
  if (below == above) return below * unscale;
  return round_near_midpoint(sa, sb, below, above) * unscale;
}
