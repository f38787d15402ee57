// On Windows the kernels call dgemm itself, which a module imports from
// the host's libmwblas.dll. This definition in the test program takes the
// place of that import, records the call and forwards it to the DLL's own
// export, loaded at run time.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "kernels/dgemm_recorder.h"
#include "runtime/math/blas.h"

namespace {

using DgemmFunction = decltype(&dgemm);

DgemmFunction blasDgemm() {
  static const DgemmFunction real = [] {
    HMODULE blas = LoadLibraryA("libmwblas.dll");
    FARPROC found = blas != nullptr ? GetProcAddress(blas, "dgemm") : nullptr;
    return reinterpret_cast<DgemmFunction>(reinterpret_cast<void*>(found));
  }();
  if (real == nullptr) {
    std::fprintf(stderr, "libmwblas.dll's dgemm is not loaded (error %lu)\n",
                 static_cast<unsigned long>(GetLastError()));
    std::abort();
  }
  return real;
}

}  // namespace

void dgemm(const char* transa, const char* transb, const int64_T* m, const int64_T* n,
           const int64_T* k, const real_T* alpha, const real_T* a, const int64_T* lda,
           const real_T* b, const int64_T* ldb, const real_T* beta, real_T* c,
           const int64_T* ldc) {
  testing_support::recordDgemmCall(
      {*transa, *transb, *m, *n, *k, *lda, *ldb, *ldc, *alpha, *beta});
  blasDgemm()(transa, transb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc);
}
