// tilmar: moving-average weight matrices from stacked coefficient blocks.
//
// `phivec` holds T blocks of `s` lag coefficients, one block per period.
// For every period i the kernel expands 1 / (1 - phi1 z - ... - phis z^s)
// into the weights psi0 = 1, psi1, ..., stopping once the mean absolute
// value of the last 16 weights falls below 1e-10, and writes row i of the
// T x T outputs: B(i, c) = psi(c - i) for c >= i, Xbeta(i, c) = psi(T - i + c)
// for c <= i. Failures end the call with a RuntimeError.
#pragma once

#include "runtime/storage/dyn_array.h"
#include "runtime/export.h"

extern "C" RT_EXPORT void tilmar(const CallFrame* frame, const emxDynArray_real_T* phivec,
                                 real_T s, emxDynArray_real_T* Xbeta, emxDynArray_real_T* B);
