// dgemm of MATLAB's BLAS on Linux, libmwblas: the trailing-underscore
// name, every argument by address, the integers 64-bit.
#pragma once

#include "runtime/math/blas.h"

extern "C" void dgemm_(const char* transa, const char* transb, const int64_T* m,
                       const int64_T* n, const int64_T* k, const real_T* alpha, const real_T* a,
                       const int64_T* lda, const real_T* b, const int64_T* ldb,
                       const real_T* beta, real_T* c, const int64_T* ldc);
