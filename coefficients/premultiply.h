// premultiply: the matrix product F <- A * F of the companion-product kernel.
//
// `frame` is the caller's frame at the product. No operand overlaps the
// result: the plain loop reads a copy of F in `work.copy`; the BLAS writes
// into `work.copy`, which then trades contents with F. Inner dimensions
// that disagree end the call. A product with a single inner row or column
// is formed by a plain loop (rows outer, columns inner, the inner sum in
// increasing order); every other product is one BLAS dgemm call.
#pragma once

#include "runtime/errors/call_frame.h"
#include "runtime/storage/dyn_array.h"
#include "runtime/errors/site_words.h"

struct ProductWork {
  emxDynArray_real_T* copy;         // F as it was, or the spare result
  emxDynArray_real_T* loopProduct;  // result of the plain loop
};

// `growth` is the caller's site for growing F and the work arrays.
void premultiply(const CallFrame* frame, const emxDynArray_real_T* A, emxDynArray_real_T* F,
                 ProductWork& work, const ErrorSiteInfo& growth);

// What the product's failing sites tell the caller.
extern const SiteWordsTable kPremultiplyWords;
