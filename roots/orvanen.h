// orvanen: are all roots of a time-varying lag polynomial inside the unit
// circle?
//
// `parvec` holds periods of p lag coefficients b(1..p), period after
// period. Returns 1 when every period's polynomial
// z^p - b(1) z^(p-1) - ... - b(p) has all its roots strictly inside the
// unit circle, and 0 at the first period with a root of modulus 1 or more,
// reading no later period. Failures end the call with a RuntimeError.
#pragma once

#include "runtime/storage/dyn_array.h"
#include "runtime/export.h"

extern "C" RT_EXPORT real_T orvanen(const CallFrame* frame, const emxDynArray_real_T* parvec,
                                    real_T p);
