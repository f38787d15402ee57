// The general matrix product with the reference BLAS argument list, every
// argument by address and the integers 64-bit, under its C name. On POSIX
// systems the run-time's shim (blas_shim.cpp) defines it: it narrows the
// integers to the installed BLAS's width, and a product whose sizes do not
// fit that width is computed in the reference loop order instead. On
// Windows the modules import it from the host's BLAS library, libmwblas.dll.
#pragma once

#include "runtime/types.h"

typedef int64_t int64_T;

extern "C" void dgemm(const char* transa, const char* transb, const int64_T* m,
                      const int64_T* n, const int64_T* k, const real_T* alpha, const real_T* a,
                      const int64_T* lda, const real_T* b, const int64_T* ldb,
                      const real_T* beta, real_T* c, const int64_T* ldc);
