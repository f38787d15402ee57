// The maximum of a column that ignores NaN unless every element is NaN.
#pragma once

#include "runtime/storage/dyn_array.h"
#include "runtime/errors/site_words.h"

// max(x) of a 1-D record. `frame` is the caller's frame for the call of
// max. Raises "Coder:toolbox:eml_min_or_max_varDimZero" when x is empty.
real_T max(const CallFrame* frame, const emxDynArray_real_T* x);

// What the maximum's failing site tells the caller.
extern const SiteWordsTable kMaxIgnoringNanWords;
