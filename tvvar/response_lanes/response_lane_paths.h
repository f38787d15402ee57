// The responses of many dates at once in vector lanes: the instantiations
// of propagateBatches, one per translation unit and instruction set, and
// the entry the recursion calls.
#pragma once

#include "tvvar/response_recursion.h"

int32_T propagateDatesInFourLanes(const CallFrame* frame, const DatedResponses& dates, real_T* Phi,
                                  real_T* work, int64_t capacity);
int32_T propagateDatesInEightLanes(const CallFrame* frame, const DatedResponses& dates, real_T* Phi,
                                   real_T* work, int64_t capacity);
int32_T propagateDatesInEightOnAvx2Lanes(const CallFrame* frame, const DatedResponses& dates,
                                         real_T* Phi, real_T* work, int64_t capacity);

// The dates from the first in whole batches of lanes on the lanes this
// process runs (none on the scalar path, or when a model is too large for
// the lanes' fixed work); returns how many dates were done. Every date's
// responses have the bits of propagateResponses.
int32_T propagateDatesInLanes(const CallFrame* frame, const DatedResponses& dates, real_T* Phi);
