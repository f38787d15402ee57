// On POSIX systems the run-time's shim calls the BLAS's Fortran dgemm_.
// This definition in the test program precedes the BLAS's, records the
// call and forwards it to the BLAS's own (RTLD_NEXT).
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "kernels/dgemm_recorder.h"

// The BLAS's integer, as the run-time's dgemm shim narrows to it.
#if defined(BLAS_ILP64)
typedef int64_t BlasInt;
#else
typedef int BlasInt;
#endif

namespace {

using DgemmFunction = void (*)(const char*, const char*, const BlasInt*, const BlasInt*,
                               const BlasInt*, const double*, const double*, const BlasInt*,
                               const double*, const BlasInt*, const double*, double*,
                               const BlasInt*);

DgemmFunction blasDgemm() {
  static const DgemmFunction real =
      reinterpret_cast<DgemmFunction>(dlsym(RTLD_NEXT, "dgemm_"));
  if (real == nullptr) {
    std::fprintf(stderr, "the BLAS's dgemm_ is not loaded: %s\n", dlerror());
    std::abort();
  }
  return real;
}

}  // namespace

extern "C" void dgemm_(const char* transa, const char* transb, const BlasInt* m,
                       const BlasInt* n, const BlasInt* k, const double* alpha, const double* a,
                       const BlasInt* lda, const double* b, const BlasInt* ldb,
                       const double* beta, double* c, const BlasInt* ldc) {
  testing_support::recordDgemmCall(
      {*transa, *transb, *m, *n, *k, *lda, *ldb, *ldc, *alpha, *beta});
  blasDgemm()(transa, transb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc);
}
