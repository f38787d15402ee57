// tvvar_irf_evolving: the impulse responses of a time-varying VAR along
// its coefficient path.
//
// `A` (n x (n p) x (T + H)) holds period t's [A_1 ... A_p] in A(:, :, t):
// the T sample periods, then the H after them. The response at t + h to a
// shock at date t is the top-left n x n block of C_{t+h} ... C_{t+1}
// (C_t period t's companion matrix) times S_t, which is
// Phi(:, :, h + 1, t) = Psi_h with Psi_0 = S_t and
// Psi_h = sum over j = 1 .. min(h, p) of A_j(t + h) Psi_{h-j}: the
// recursion of tvvar_irf with step h's coefficients taken from period
// t + h. S as for tvvar_irf (one per sample date). `Phi` is a 4-D record,
// resized to n x n x (H + 1) x T. Failures end the call with a
// RuntimeError.
#pragma once

#include "runtime/storage/dyn_array.h"
#include "runtime/export.h"

extern "C" RT_EXPORT void tvvar_irf_evolving(const CallFrame* frame,
                                             const emxDynArray_real_T* A, real_T p, real_T H,
                                             const emxDynArray_real_T* S,
                                             emxDynArray_real_T* Phi);
