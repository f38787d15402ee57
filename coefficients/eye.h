// eye: the identity matrix of size n (a double) into `identity`.
//
// `frame` is the caller's frame at the call. A NaN size or a size above
// 2147483647 ends the call with the size-argument errors of the library,
// a negative size with the non-negativity check, and an element count
// n * n that does not fit an array with the size error of its growth.
#pragma once

#include "runtime/errors/call_frame.h"
#include "runtime/storage/dyn_array.h"
#include "runtime/errors/site_words.h"

void eye(const CallFrame* frame, real_T n, emxDynArray_real_T* identity);

// What the identity's failing sites tell the caller.
extern const SiteWordsTable kEyeWords;
// The size-argument errors of eye, which tilmar and tilmarn raise too.
extern const IdentifiedMessage kNonIntegerSizeMessage;  // two integer arguments: the range
extern const IdentifiedMessage kMaxSizeMessage;

// The sites of the size checks of eye(n) where a kernel sizes a T-by-T
// output with it, in that kernel's own records (its sentences are keyed by
// them). A kernel whose n is an array's extent, whole and non-negative,
// has only the element count checked and leaves the others null.
struct IdentitySizeSites {
  const CallSiteInfo& sizeArgCall;   // in eye, of the size-argument check
  const ErrorSiteInfo* nonInteger;   // n a whole number within the 32-bit range
  const ErrorSiteInfo& maxSize;      // n * n elements at most 2147483647
  const ValueSiteInfo* rows;         // n not negative, as the row count
  const ValueSiteInfo* columns;      // and as the column count
};

// The size checks of eye(n) for a T-by-T output, at `eyeFrame` (the
// caller's frame at the call of eye), in that order.
void checkIdentitySize(const CallFrame* eyeFrame, real_T n, const IdentitySizeSites& sites);

// identity <- the identity matrix of `count` rows, a size its caller has
// checked; `growth` is the caller's site for growing the record and `name`
// the array its overflow error names.
void fillIdentity(const CallFrame* frame, int32_T count, emxDynArray_real_T* identity,
                  const ErrorSiteInfo& growth, const char* name = nullptr);
