// logSquaredResiduals: the observations of the volatility model,
// y*_it = log(E_it^2 + offset).
#pragma once

#include "runtime/errors/call_frame.h"
#include "runtime/errors/site_words.h"
#include "runtime/storage/dyn_array.h"

// Writes log(E_it^2 + offset) for every element of E (finite, checked)
// into ystar. A result of -Inf (E_it^2 + offset = 0) or Inf (E_it^2 beyond
// the largest double) ends the call naming the element; `words` holds n
// and T in its first values (statespace/sv_draw_arguments.h).
void logSquaredResiduals(const CallFrame* frame, CallWords& words, const emxDynArray_real_T* E,
                         real_T offset, real_T* ystar);

extern const SiteWordsTable kLogSquaredResidualWords;
