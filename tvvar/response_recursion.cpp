// propagateResponses and propagateDatedResponses: the response recursion
// of one date, and of every date one after the other, in the order of
// summation tvvar/response_recursion.h states. They check nothing (their
// callers have read the shapes) and poll for an interrupt after each
// horizon.
#include "tvvar/response_recursion.h"

#include <algorithm>

#include "runtime/checks/checks.h"
#include "tvvar/lag_product.h"

void propagateResponses(const CallFrame* frame, int32_T n, int32_T p, int32_T H,
                        const ResponseSteps& steps, const real_T* impact, real_T* responses) {
  const int64_t block = int64_t(n) * n;
  if (impact != nullptr) {
    std::copy(impact, impact + block, responses);
  } else {
    std::fill(responses, responses + block, 0.0);
    // Steps of n + 1 follow the diagonal: for n = 3, elements 0, 4 and 8.
    for (int32_T k = 0; k < n; ++k) responses[k * (int64_t(n) + 1)] = 1.0;
  }
  for (int32_T h = 1; h <= H; ++h) {
    const real_T* coefficients = steps.first + steps.stride * (h - 1);
    // Keeps reads inside `responses`: with p = 4, step 2 has only Psi_1 and Psi_0 behind it, so
    // lags is 2.
    const int32_T lags = std::min(h, p);
    real_T* target = responses + block * h;
    for (int32_T c = 0; c < n; ++c) {
      // Psi_{h-j}(:, c) for j = 1 .. lags lie one block apart, newest first.
      real_T* column = target + int64_t(n) * c;
      addLagProducts(n, lags, coefficients, column - block, -block, nullptr, column);
    }
    pollInterrupt(frame);
  }
}

void propagateDatedResponses(const CallFrame* frame, const DatedResponses& dates, real_T* Phi) {
  // H + 1 blocks, since Psi_0 is stored too; the 64-bit casts keep large products from overflowing
  // int32_T.
  const int64_t perDate = int64_t(dates.n) * dates.n * (int64_t(dates.H) + 1);
  for (int32_T t = 0; t < dates.T; ++t) {
    const ResponseSteps steps{dates.firstStep + dates.dateStride * t, dates.stepStride};
    const real_T* impact =
        dates.impact == nullptr ? nullptr : dates.impact + dates.impactStride * t;
    propagateResponses(frame, dates.n, dates.p, dates.H, steps, impact, Phi + perDate * t);
  }
}
