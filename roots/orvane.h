// orvane: the largest root modulus of a time-varying lag polynomial.
//
// `parvec` holds T = n / p periods of p lag coefficients b(1..p), period
// after period. Returns the largest modulus of the roots of
// z^p - b(1) z^(p-1) - ... - b(p) over all periods. Failures end the call
// with a RuntimeError.
#pragma once

#include "runtime/storage/dyn_array.h"
#include "runtime/export.h"

extern "C" RT_EXPORT real_T orvane(const CallFrame* frame, const emxDynArray_real_T* parvec,
                                   real_T p);
