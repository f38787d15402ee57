// The responses of one date: Psi_0 = S and, for h = 1 .. H,
// Psi_h = sum over j = 1 .. min(h, p) of A_j(h) Psi_{h-j}, where A_j(h) is
// the j-th n x n block of step h's coefficients [A_1 ... A_p].
//
// Each element is one sum taken in a fixed order: from 0, the products
// A_j(r, k) Psi_{h-j}(k, c) added for j = 1 .. min(h, p) and, within each
// j, for k = 1 .. n. The order is the same for every n, so results are the
// same bits on every platform.
#pragma once

#include "runtime/errors/call_frame.h"
#include "runtime/types.h"

struct ResponseSteps {
  const real_T* first;  // the n x (n p) coefficients of step 1
  int64_t stride;       // elements from one step's coefficients to the next (0: all alike)
};

// Writes Psi_0 .. Psi_H into `responses`, n x n x (H + 1) column-major;
// Psi_0 is `impact` (n x n), or the identity when `impact` is null. Polls
// for interrupts once per step.
void propagateResponses(const CallFrame* frame, int32_T n, int32_T p, int32_T H,
                        const ResponseSteps& steps, const real_T* impact, real_T* responses);

// The responses of dates 1 .. T into `Phi` (n x n x (H + 1) x T): date t's
// steps start `dateStride` elements after date t - 1's, and its Psi_0 is
// impact + (t - 1) * impactStride (the identity when `impact` is null).
struct DatedResponses {
  int32_T n;
  int32_T p;
  int32_T H;
  int32_T T;
  const real_T* firstStep;  // date 1's step 1
  int64_t dateStride;
  int64_t stepStride;
  const real_T* impact;
  int64_t impactStride;
};
void propagateDatedResponses(const CallFrame* frame, const DatedResponses& dates, real_T* Phi);
