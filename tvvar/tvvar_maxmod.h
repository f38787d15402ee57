// tvvar_maxmod: the spectral radius of every period's companion matrix.
//
// A is n x (n*p) x T (or n x (n*p*T)), period t's [A_1 ... A_p]. Writes
// m, the largest eigenvalue modulus over all periods, and mt (1 x T), each
// period's. A period whose eigenvalue iteration did not converge has
// mt(t) = NaN and makes m NaN; with no period m is 0. Failures end the
// call with a RuntimeError.
#pragma once

#include "runtime/storage/dyn_array.h"
#include "runtime/export.h"

extern "C" RT_EXPORT void tvvar_maxmod(const CallFrame* frame, const emxDynArray_real_T* A,
                                       real_T p, real_T* m, emxDynArray_real_T* mt);
