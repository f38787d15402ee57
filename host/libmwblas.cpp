// libmwblas.dll of the standalone host on Windows: the test stand-in for
// the host's BLAS. Its dgemm is the plain reference product, correct for
// every operation and size but not tuned; under MATLAB the installation's
// own libmwblas.dll takes its place.
#include "runtime/blas.h"
#include "reference_dgemm/reference_dgemm.h"

void dgemm(const char* transa, const char* transb, const int64_T* m, const int64_T* n,
           const int64_T* k, const real_T* alpha, const real_T* a, const int64_T* lda,
           const real_T* b, const int64_T* ldb, const real_T* beta, real_T* c,
           const int64_T* ldc) {
  referenceDgemm(*transa, *transb, *m, *n, *k, *alpha, a, *lda, b, *ldb, *beta, c, *ldc);
}
