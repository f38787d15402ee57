// Roots of a polynomial with real coefficients.
#pragma once

#include "runtime/dyn_array.h"

// r <- the roots of c(1) z^(n-1) + ... + c(n), c a 1 x n row (n >= 0):
// first one zero root per trailing zero coefficient, then the eigenvalues
// of the companion matrix of what remains. Leading zeros are dropped, and
// so are leading coefficients so small that dividing by them overflows.
// Raises "MATLAB:roots:NonFiniteInput" for an Inf or NaN coefficient.
void roots(const CallFrame* frame, const emxDynArray_real_T* c, emxDynArray_creal_T* r);
