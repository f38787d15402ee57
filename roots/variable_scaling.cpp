// variableScaling: the power of two that brings a polynomial's roots near
// the unit circle before its companion matrix meets the QZ iteration.
//
// The iteration takes a subdiagonal entry as negligible once it is at most
// 2^-52 times the matrix's Frobenius norm; a companion matrix's
// subdiagonal holds ones, so from a norm of about 2^52 on every row would
// deflate before the first sweep and the diagonal would pass for the
// eigenvalues. Below 2^50 nothing changes. Beyond it, roots scales the
// variable, z = 2^k w, which turns q(i) into q(i) 2^(-k i) exactly (but
// for underflow) and the roots w back into z = 2^k w exactly. k comes from
// binary exponents only, so every platform picks the same one.
#include "roots/variable_scaling.h"

#include <cmath>

namespace {

constexpr real_T kSquaredNormThreshold = 0x1p100;  // norm 2^50

// floor(log2 |x|) of a finite nonzero x.
int32_T binaryExponent(real_T x) {
  int exponent = 0;
  std::frexp(x, &exponent);
  return exponent - 1;
}

int32_T floorDivide(int32_T a, int32_T b) {
  const int32_T quotient = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

}  // namespace

int32_T variableScaling(const real_T* q, int32_T d) {
  real_T squaredNorm = real_T(d - 1);
  for (int32_T i = 0; i < d; ++i) squaredNorm = squaredNorm + q[i] * q[i];
  if (squaredNorm < kSquaredNormThreshold) return 0;

  bool any = false;
  int32_T k = 0;
  real_T binomial = 1.0;
  for (int32_T i = 1; i <= d; ++i) {
    binomial = binomial * real_T(d - i + 1) / real_T(i);
    if (q[i - 1] == 0.0) continue;
    const int32_T binomialExponent = std::isinf(binomial) ? 1023 : binaryExponent(binomial);
    const int32_T estimate = floorDivide(binaryExponent(q[i - 1]) - binomialExponent, i);
    k = any && k > estimate ? k : estimate;
    any = true;
  }
  return any && k > 0 ? k : 0;
}

real_T timesPowerOfTwo(real_T x, int64_t e) {
  // Beyond +-4000 every finite x overflows or underflows alike.
  const int64_t clamped = e < -4000 ? -4000 : (e > 4000 ? 4000 : e);
  return std::ldexp(x, static_cast<int>(clamped));
}
