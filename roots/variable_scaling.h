// The exact change of variable z = 2^k w that roots applies to a
// polynomial whose companion matrix is too large for the QZ iteration.
#pragma once

#include "runtime/types.h"

// k for the monic polynomial z^d + q(1) z^(d-1) + ... + q(d): 0 while the
// companion matrix's Frobenius norm stays below 2^50, where the iteration
// runs on the matrix as it is; beyond, an estimate of log2 of the largest
// root from max_i (|q(i)| / C(d, i))^(1/i), and 0 if that is not positive.
int32_T variableScaling(const real_T* q, int32_T d);

// x * 2^e, exact unless the result overflows or underflows.
real_T timesPowerOfTwo(real_T x, int64_t e);
