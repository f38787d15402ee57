// The general matrix product with the reference BLAS argument list, every
// argument by address and the integers 64-bit. It narrows the integers to
// the installed BLAS's width; a product whose sizes do not fit that width
// is computed by a plain column-major loop instead.
#pragma once

#include "runtime/types.h"

typedef int64_t int64_T;

void dgemm(const char* transa, const char* transb, const int64_T* m, const int64_T* n,
           const int64_T* k, const real_T* alpha, const real_T* a, const int64_T* lda,
           const real_T* b, const int64_T* ldb, const real_T* beta, real_T* c,
           const int64_T* ldc);
