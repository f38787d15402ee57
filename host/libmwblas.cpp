// libmwblas of the standalone host: the test stand-in for the host's BLAS.
// Its dgemm is the plain reference product, correct for every operation
// and size but not tuned; under MATLAB the installation's own libmwblas
// takes its place. Its integers are 64-bit, as there; its name is dgemm
// on Windows (exported by libmwblas.def) and dgemm_ on Linux, as there.
#include "runtime/math/blas.h"
#include "runtime/math/mwblas.h"
#include "reference_dgemm/reference_dgemm.h"

#if defined(_WIN32)
#define MWBLAS_DGEMM dgemm
#define MWBLAS_API
#else
#define MWBLAS_DGEMM dgemm_
#define MWBLAS_API __attribute__((visibility("default")))
#endif

MWBLAS_API void MWBLAS_DGEMM(const char* transa, const char* transb, const int64_T* m,
                             const int64_T* n, const int64_T* k, const real_T* alpha,
                             const real_T* a, const int64_T* lda, const real_T* b,
                             const int64_T* ldb, const real_T* beta, real_T* c,
                             const int64_T* ldc) {
  referenceDgemm(*transa, *transb, *m, *n, *k, *alpha, a, *lda, b, *ldb, *beta, c, *ldc);
}
