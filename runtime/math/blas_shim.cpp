// dgemm with 64-bit integer arguments, narrowed with a check to the
// installed BLAS's integer width; the reference product serves when the
// extents do not fit it.
#include <limits>

#include "runtime/math/blas.h"
#include "reference_dgemm/reference_dgemm.h"

// The installed BLAS's integer: 32-bit unless built for an ILP64 BLAS.
#if defined(BLAS_ILP64)
typedef int64_t BlasInt;
#else
typedef int BlasInt;
#endif

extern "C" void dgemm_(const char* transa, const char* transb, const BlasInt* m,
                       const BlasInt* n, const BlasInt* k, const double* alpha, const double* a,
                       const BlasInt* lda, const double* b, const BlasInt* ldb,
                       const double* beta, double* c, const BlasInt* ldc);

namespace {

bool fits(int64_T value) {
  return value >= 0 && uint64_t(value) <= uint64_t(std::numeric_limits<BlasInt>::max());
}

}  // namespace

void dgemm(const char* transa, const char* transb, const int64_T* m, const int64_T* n,
           const int64_T* k, const real_T* alpha, const real_T* a, const int64_T* lda,
           const real_T* b, const int64_T* ldb, const real_T* beta, real_T* c,
           const int64_T* ldc) {
  if (fits(*m) && fits(*n) && fits(*k) && fits(*lda) && fits(*ldb) && fits(*ldc)) {
    const BlasInt m32 = BlasInt(*m), n32 = BlasInt(*n), k32 = BlasInt(*k);
    const BlasInt lda32 = BlasInt(*lda), ldb32 = BlasInt(*ldb), ldc32 = BlasInt(*ldc);
    dgemm_(transa, transb, &m32, &n32, &k32, alpha, a, &lda32, b, &ldb32, beta, c, &ldc32);
    return;
  }
  referenceDgemm(*transa, *transb, *m, *n, *k, *alpha, a, *lda, b, *ldb, *beta, c, *ldc);
}
