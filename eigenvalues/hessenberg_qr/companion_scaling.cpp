// companionScaling: the power of two that brings the lags into range.
//
// The balancing, the reflectors and the QR iteration keep their accuracy
// while the entries stay far from overflow, from the limits under which
// the balancing stops scaling (2^-969 and 2^969) and from the safe minimum
// times N / eps under which a subdiagonal entry counts as negligible. Lags
// whose largest magnitude lies in [2^-800, 2^960] are left as they are:
// every input there keeps the bits it always had, strongly graded ones
// included. Outside, the whole companion matrix is scaled so that the
// largest lag magnitude lies in [2^511, 2^512) (from above) or in
// [2^-512, 2^-511) (from below): as far from both ends as the entries'
// spread allows, the identity's entries included, which become the factor
// (at most 2^562). A matrix and its power-of-two multiples outside the
// range give the same scaled matrix, hence the same eigenvalues to the
// bit. frexp is exact, so the factor is the same everywhere.
#include <cmath>
#include <cstring>

#include "eigenvalues/hessenberg_qr/companion_scaling.h"

namespace {

// Lags whose largest magnitude lies in [2^-800, 2^960] stay as they are;
// others are brought below 2^512 or to 2^-512 and above.
constexpr int kLargestUnscaled = 960;
constexpr int kSmallestUnscaled = -800;
constexpr int kLargestScaled = 512;
constexpr int kSmallestScaled = -512;

// 2^e for -1022 <= e <= 1023, built from its bits: exact on every platform.
real_T powerOfTwo(int e) {
  const uint64_t bits = uint64_t(1023 + e) << 52;
  real_T value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

CompanionScaling companionScaling(const real_T* lags, int64_t count) {
  real_T largest = 0.0;
  for (int64_t k = 0; k < count; ++k) {
    const real_T magnitude = std::fabs(lags[k]);
    if (magnitude > largest) largest = magnitude;
  }
  int exponent = 0;  // largest = m 2^exponent with 0.5 <= m < 1
  std::frexp(largest, &exponent);
  int shift = 0;
  if (largest > powerOfTwo(kLargestUnscaled)) {
    shift = kLargestScaled - exponent;
  } else if (largest > 0.0 && largest < powerOfTwo(kSmallestUnscaled)) {
    shift = kSmallestScaled + 1 - exponent;
  }
  if (shift == 0) return {1.0, 1.0};
  return {powerOfTwo(shift), powerOfTwo(-shift)};
}
