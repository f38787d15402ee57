// tvvar_stable: whether every period's companion matrix has every
// eigenvalue of modulus below `bound`.
//
// A is n x (n*p) x T (or n x (n*p*T)), period t's [A_1 ... A_p]; bound a
// finite positive number (1 for stationarity). Writes ok (1 or 0) and
// first, the first period that fails (0 when none). Walks the periods in
// order and reads nothing after the first that fails; a period whose
// eigenvalue iteration did not converge fails. With no period ok is 1.
// Failures end the call with a RuntimeError.
#pragma once

#include "runtime/storage/dyn_array.h"
#include "runtime/export.h"

extern "C" RT_EXPORT void tvvar_stable(const CallFrame* frame, const emxDynArray_real_T* A,
                                       real_T p, real_T bound, real_T* ok, real_T* first);
