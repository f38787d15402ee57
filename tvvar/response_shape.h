// What the two response kernels read from their horizon H and impact
// matrix S, and the shape they give the responses Phi. The sentences quote
// the call's values {n} (size(A, 1)), {H} and {T} (the responses' dates),
// which each response kernel names.
#pragma once

#include "runtime/storage/dyn_array.h"
#include "runtime/errors/site_words.h"

// H as a count: a whole number of 0 or more with H + 1 within 32 bits.
int32_T readHorizon(const CallFrame* frame, real_T H);

// The impact matrix of each date: a 0-by-0 S means none (the identity), an
// n x n S serves every date, an n x n x T S gives date t its S(:, :, t).
struct ImpactMatrices {
  const real_T* first;  // null for the identity
  int64_t stride;       // elements from one date's matrix to the next
};
ImpactMatrices readImpact(const CallFrame* frame, const emxDynArray_real_T* S, int32_T n,
                          int32_T T);

// Gives Phi the extents n x n x (H + 1) x T and storage of exactly their
// element count (none when it is 0).
void sizeResponses(const CallFrame* frame, emxDynArray_real_T* Phi, int32_T n, int32_T H,
                   int32_T T);

extern const SiteWordsTable kResponseShapeWords;
