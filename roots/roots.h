// Roots of a polynomial with real coefficients.
#pragma once

#include "eigenvalues/qz/eig.h"
#include "runtime/storage/dyn_array.h"
#include "runtime/errors/site_words.h"

// The work arrays of roots and of the eigenvalue driver beneath it. A
// caller that finds the roots of many polynomials creates them once,
// registered in its own scope at `frame` (the frame roots itself is called
// with), and releases them after the last call; they only grow between.
struct RootsWork {
  emxDynArray_real_T* ratios;
  emxDynArray_creal_T* companion;
  emxDynArray_creal_T* eigenvalues;
  EigWork eig;
};
void createRootsWork(const CallFrame* frame, RootsWork& work);
void releaseRootsWork(RootsWork& work);

// r <- the roots of c(1) z^(n-1) + ... + c(n), c a 1 x n row (n >= 0):
// first one zero root per trailing zero coefficient, then the eigenvalues
// of the companion matrix of what remains. Leading zeros are dropped, and
// so are leading coefficients so small that dividing by them overflows.
// Raises "MATLAB:roots:NonFiniteInput" for an Inf or NaN coefficient. The
// first form creates its work arrays itself.
void roots(const CallFrame* frame, const emxDynArray_real_T* c, emxDynArray_creal_T* r);
void roots(const CallFrame* frame, const emxDynArray_real_T* c, emxDynArray_creal_T* r,
           RootsWork& work);

// What the polynomial roots' failing sites tell the caller.
extern const SiteWordsTable kRootsWords;
