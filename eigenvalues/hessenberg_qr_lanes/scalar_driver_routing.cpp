// takesScalarDriver: which periods the lanes leave to the scalar driver.
//
// The scalar driver scales a companion matrix by a power of two before
// balancing when its largest entry is far from 1; the lanes start from the
// balancing, so such periods are the scalar driver's alone. The threshold
// is kept here, in one place, to stay aligned with the driver's.
#include "eigenvalues/hessenberg_qr_lanes/companion_max_moduli.h"

#include <cmath>

namespace {

constexpr real_T kSmallest = 0x1p-511;
constexpr real_T kLargest = 0x1p511;

}  // namespace

bool takesScalarDriver(const real_T* lags, int32_T n, int32_T p) {
  real_T largest = p > 1 ? 1.0 : 0.0;  // the identity below the lag block
  const int64_t count = static_cast<int64_t>(n) * n * p;
  for (int64_t k = 0; k < count; ++k) {
    const real_T a = std::fabs(lags[k]);
    if (a > largest) largest = a;
  }
  return !(largest >= kSmallest && largest <= kLargest);
}
