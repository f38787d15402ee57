// dgemm for modules on a host whose BLAS takes 64-bit integers under the
// trailing-underscore name (MATLAB's libmwblas on Linux): the call passes
// straight through, nothing to narrow.
#include "runtime/math/mwblas.h"

void dgemm(const char* transa, const char* transb, const int64_T* m, const int64_T* n,
           const int64_T* k, const real_T* alpha, const real_T* a, const int64_T* lda,
           const real_T* b, const int64_T* ldb, const real_T* beta, real_T* c,
           const int64_T* ldc) {
  dgemm_(transa, transb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc);
}
