// tvvar_irf: the impulse responses of a time-varying VAR at every date,
// each date's coefficients held fixed.
//
// `A` (n x (n p) x T) holds period t's [A_1 ... A_p] in A(:, :, t). For
// every date t, Phi(:, :, h + 1, t) = Psi_h with Psi_0 = S_t and
// Psi_h = sum over j = 1 .. min(h, p) of A_j Psi_{h-j} (period t's A_j),
// h = 0 .. H: the responses Phi_h of the VAR times the impact matrix S_t on
// the right. `S` is [] (S_t the identity), n x n (every date's) or
// n x n x T (S_t = S(:, :, t)). Sums follow tvvar/response_recursion.h.
// `Phi` is a 4-D record, resized to n x n x (H + 1) x T. Failures end the
// call with a RuntimeError.
#pragma once

#include "runtime/storage/dyn_array.h"
#include "runtime/export.h"

extern "C" RT_EXPORT void tvvar_irf(const CallFrame* frame, const emxDynArray_real_T* A,
                                    real_T p, real_T H, const emxDynArray_real_T* S,
                                    emxDynArray_real_T* Phi);
