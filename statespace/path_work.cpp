// pathWorkLength and openPathWork: one block for the filter's results, the
// backward factors and the scratch of either step (the larger of the two,
// since they never run at once).
#include "statespace/state_space.h"

#include "statespace/step_scratch.h"

namespace {

// a * b, or -1 when it passes int64_t (a, b >= 0).
int64_t product(int64_t a, int64_t b) {
  if (a < 0 || b < 0) return -1;
  if (a != 0 && b > INT64_MAX / a) return -1;
  return a * b;
}

int64_t sum(int64_t a, int64_t b) {
  if (a < 0 || b < 0 || b > INT64_MAX - a) return -1;
  return a + b;
}

}  // namespace

int64_t scratchLength(int32_T n, int32_T k) {
  const int64_t filter = 3 * int64_t(n) + 3 * int64_t(k) * n + 2 * int64_t(n) * n;
  const int64_t backward = 3 * int64_t(k) * k + k;
  return filter > backward ? filter : backward;
}

int64_t pathWorkLength(int32_T n, int32_T k, int32_T T) {
  const int64_t squares = product(product(k, k), T);
  return sum(sum(product(k, T), product(2, squares)), scratchLength(n, k));
}

PathWork openPathWork(real_T* block, int32_T k, int32_T T) {
  const int64_t square = int64_t(k) * k;
  PathWork work{};
  work.means = block;
  work.factors = work.means + int64_t(k) * T;
  work.gains = work.factors + square * T;
  work.scratch = work.gains + square * T;
  return work;
}
