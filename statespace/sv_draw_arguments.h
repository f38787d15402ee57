// The checks of sv_draw's arguments, worded in the caller's terms, and the
// reading of its two options. Each takes the kernel's call words, whose
// first values are "n" and "T", so that a failing element can be named.
#pragma once

#include "runtime/errors/call_frame.h"
#include "runtime/errors/site_words.h"
#include "runtime/storage/dyn_array.h"
#include "statespace/mixture_tables.h"

// The slots of the kernel's call words: n and T, then the element or the
// extents a failing check names.
constexpr int kSvNamedValues = 2;

// h, U and Z are n x T like E; W and V0 n x n; h0 n x 1.
void checkSvShapes(const CallFrame* frame, const emxDynArray_real_T* E,
                   const emxDynArray_real_T* h, const emxDynArray_real_T* W,
                   const emxDynArray_real_T* h0, const emxDynArray_real_T* V0,
                   const emxDynArray_real_T* U, const emxDynArray_real_T* Z);

// offset: empty ([]) for 0.001, else one finite number >= 0.
real_T readOffset(const CallFrame* frame, CallWords& words, const emxDynArray_real_T* offset);

// components: empty ([]) for 10, else 10 or 7.
const MixtureTable& readMixture(const CallFrame* frame, CallWords& words,
                                const emxDynArray_real_T* components);

// E, h, h0 and Z finite; U within [0, 1]; W and V0 symmetric positive
// definite (`work` holds n x n doubles).
void checkSvValues(const CallFrame* frame, CallWords& words, const emxDynArray_real_T* E,
                   const emxDynArray_real_T* h, const emxDynArray_real_T* W,
                   const emxDynArray_real_T* h0, const emxDynArray_real_T* V0,
                   const emxDynArray_real_T* U, const emxDynArray_real_T* Z, real_T* work);

// Ends the call at `site` with `message`, `value` as the error's value and
// element k (column-major, `rows` rows) named as "i" and "t" in `words`.
[[noreturn]] void raiseAtElement(const CallFrame* frame, CallWords& words, int64_t k,
                                 int32_T rows, real_T value, const ErrorSiteInfo& site,
                                 const IdentifiedMessage& message);

extern const SiteWordsTable kSvArgumentWords;
