// The coefficient layout every time-varying VAR module reads: A is
// n x (n*p) x T, period t's lag matrices A(:, :, t) = [A_1 ... A_p]; an
// n x (n*p*T) matrix holds the same storage and reads the same.
#pragma once

#include "runtime/storage/dyn_array.h"
#include "runtime/errors/site_words.h"

struct CoefficientLayout {
  int32_T n;              // variables: rows of A
  int32_T p;              // lags
  int32_T periodColumns;  // n * p, the order of a period's companion matrix
  int32_T periods;        // T
};

// Reads n, p and T from A's extents (a record of 2 or more extents) and p.
// Ends the call with "tvvar:InvalidLagOrder" unless p is a whole number
// from 1 to 2147483647 (the message says which bound it passed); with "tvvar:InvalidLayout" when A has no row, or its
// columns are not whole periods of n * p (a 3-D A must have exactly n * p
// columns); with "EMLRT:runTime:SizeOverflow" when n * p passes
// 2147483647. `frame` is the kernel's frame for the call of the reader.
CoefficientLayout readCoefficientLayout(const CallFrame* frame, const emxDynArray_real_T* A,
                                        real_T p);

// Period t's n x (n*p) lag block (t from 0), leading dimension n.
inline const real_T* periodLags(const emxDynArray_real_T* A, const CoefficientLayout& layout,
                                int32_T t) {
  return A->data + int64_t(t) * layout.n * layout.periodColumns;
}

// Ends the call with "tvvar:NonFiniteInput" when period t's block (t from
// 0) holds an Inf or a NaN; the message names period t + 1.
void checkPeriodFinite(const CallFrame* frame, const real_T* lags,
                       const CoefficientLayout& layout, int32_T t);

// The values a layout sentence quotes, for a kernel's CallWords:
// size(A,1), size(A,2), size(A,3), p. Fills values[0..3]; returns 4.
int layoutCallValues(const emxDynArray_real_T* A, real_T p, CallValue* values);

// What the reader's failing sites tell the caller; every tvvar kernel
// searches it.
extern const SiteWordsTable kCoefficientLayoutWords;
