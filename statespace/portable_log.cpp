// portableLog: x = 2^e m with m in [sqrt(1/2), sqrt(2)), then
// log x = e log 2 + 2 atanh(s), s = (m - 1) / (m + 1), the odd series of
// atanh to s^27 (|s| < 0.172, so the next term is below 2^-70 of the sum),
// and log 2 split in two so that e log 2 carries no rounding of its own.
#include "statespace/portable_log.h"

#include <cmath>

namespace {

constexpr real_T kLog2High = 6.93147180369123816490e-01;  // 32 leading bits of log 2
constexpr real_T kLog2Low = 1.90821492927058770002e-10;   // log 2 - kLog2High
constexpr real_T kSqrtHalf = 0.70710678118654752440;

}  // namespace

real_T portableLog(real_T x) {
  int exponent = 0;
  real_T m = std::frexp(x, &exponent);  // exact: m in [1/2, 1)
  if (m < kSqrtHalf) {
    m *= 2.0;
    exponent -= 1;
  }
  const real_T s = (m - 1.0) / (m + 1.0);
  const real_T s2 = s * s;
  real_T series = 1.0 / 27.0;
  for (int odd = 25; odd >= 3; odd -= 2) series = series * s2 + 1.0 / real_T(odd);
  const real_T e = real_T(exponent);
  // s2 * series * s is the series beyond its first term.
  return e * kLog2High + (2.0 * s + (2.0 * s * (s2 * series) + e * kLog2Low));
}
