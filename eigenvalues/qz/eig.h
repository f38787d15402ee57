// The complex eigenvalue driver: eigenvalues of a square complex matrix as
// the generalized problem A x = lambda I x, by norm scaling, permutation
// balancing, Hessenberg reduction and the QZ iteration.
#pragma once

#include "eigenvalues/qz/qz.h"
#include "runtime/storage/dyn_array.h"
#include "runtime/errors/site_words.h"

// The driver's work arrays: the pairs, the working copy of A, the
// balancing record and the iteration's copy. A caller that finds the
// eigenvalues of many matrices creates them once, registered in its own
// scope at `frame` (the frame eig itself is called with), and releases
// them after the last call.
struct EigWork {
  emxDynArray_creal_T* alpha;
  emxDynArray_creal_T* beta;
  emxDynArray_creal_T* H;
  emxDynArray_int32_T* rscale;
  QzWork qz;
};
// The warning the driver issues when the iteration gives up.
extern const IdentifiedMessage kNoConvergenceWarning;

void createEigWork(const CallFrame* frame, EigWork& work);
void releaseEigWork(EigWork& work);

// e <- the N eigenvalues of the N x N matrix A (N >= 1), by diagonal
// position of the final triangular form. Warns "MATLAB:eig:NoConvergence"
// when the iteration gives up; the eigenvalues it did not find are NaN.
// The first form creates its work arrays itself.
void eig(const CallFrame* frame, const emxDynArray_creal_T* A, emxDynArray_creal_T* e);
void eig(const CallFrame* frame, const emxDynArray_creal_T* A, emxDynArray_creal_T* e,
         EigWork& work);

// The generalized driver's part of EigWork (H, rscale, qz), created and
// registered at the frame the driver is called with.
void createZggevWork(const CallFrame* frame, EigWork& work);
void releaseZggevWork(EigWork& work);

// The pairs (alpha, beta) of A with B = I, and the QZ iteration's info,
// with the working copy of A, the balancing record and the iteration's
// work from `work`.
void eml_matlab_zggev(const CallFrame* frame, const emxDynArray_creal_T* A,
                      emxDynArray_creal_T* alpha, emxDynArray_creal_T* beta, int32_T* info,
                      EigWork& work);

// Largest element modulus of X; NaN as soon as one modulus is NaN.
real_T eml_matlab_zlangeM(const emxDynArray_creal_T* X);

// X <- X * (cto / cfrom), in steps that neither overflow nor underflow.
void eml_matlab_zlascl(real_T cfrom, real_T cto, emxDynArray_creal_T* X);

// Permutes H symmetrically so that eigenvalues isolated by zero rows or
// columns sit outside rows and columns ilo..ihi; rscale records the
// exchanges. N >= 1.
void eml_matlab_zggbal(const CallFrame* frame, emxDynArray_creal_T* H, int32_T* ilo,
                       int32_T* ihi, emxDynArray_int32_T* rscale);

// The searches of eml_matlab_zggbal: a row in 1..ihi (searched upwards)
// whose only nonzero position in columns 1..ihi is its diagonal, or a
// column in ilo..ihi whose only nonzero position in rows ilo..ihi is its
// diagonal. Return false when there is none; otherwise set the row i and
// column j of that position.
bool eml_zggbal_eigsearch_rows(const emxDynArray_creal_T* H, int32_T ihi, int32_T* i,
                               int32_T* j);
bool eml_zggbal_eigsearch_cols(const emxDynArray_creal_T* H, int32_T ilo, int32_T ihi,
                               int32_T* i, int32_T* j);

// Reduces the block ilo..ihi of H to upper Hessenberg form by plane
// rotations applied on both sides.
void eml_matlab_zgghrd(int32_T ilo, int32_T ihi, emxDynArray_creal_T* H);

// x / y for complex doubles, by cases that keep real and imaginary
// divisors exact.
creal_T eml_div(const creal_T& x, const creal_T& y);

// What balancing's failing sites tell the caller.
extern const SiteWordsTable kZggbalWords;

// What the generalized eigenvalue driver's failing sites tell the caller.
extern const SiteWordsTable kZggevWords;

// What the eigenvalue driver's failing sites tell the caller.
extern const SiteWordsTable kEigWords;
