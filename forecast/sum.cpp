#include "forecast/sum.h"

#include "runtime/identified_errors.h"
#include "runtime/toolbox_paths.h"

namespace {

#define SUM_FILE TOOLBOX_FILE("eml\\lib\\matlab\\datafun\\sum.m")
#define SUMPROD_FILE TOOLBOX_FILE("eml\\lib\\matlab\\datafun\\private\\sumprod.m")
#define COMBINE_FILE TOOLBOX_FILE("eml\\lib\\matlab\\datafun\\private\\combine_vector_elements.m")

const CallSiteInfo kSumCall = {13, "sum", SUM_FILE};
const CallSiteInfo kSumprodCall = {46, "sumprod", SUMPROD_FILE};
const CallSiteInfo kCombineCall = {36, "combine_vector_elements", COMBINE_FILE};

const ErrorSiteInfo kSpecialEmpty = {39, 9, "sumprod", SUMPROD_FILE};

}  // namespace

real_T sum(const CallFrame* frame, const emxDynArray_real_T* x) {
  // The library's own call chain; the counted-loop guard adds its frame
  // (eml_int_forloop_overflow_check, line 20) below the innermost one.
  const CallFrame sumFrame = nestedFrame(frame, &kSumCall);
  const CallFrame sumprodFrame = nestedFrame(&sumFrame, &kSumprodCall);
  const CallFrame combineFrame = nestedFrame(&sumprodFrame, &kCombineCall);

  if (x->size[0] == 0 && x->size[1] == 0) {
    emlrtErrorWithMessageIdR2012b(&sumFrame, &kSpecialEmpty,
                                  "Coder:toolbox:UnsupportedSpecialEmpty", 0);
  }
  const int32_T n = x->size[1];
  if (n == 0) return 0.0;
  real_T y = x->data[0];
  guardCountedLoop(&combineFrame, n);
  for (int32_T k = 1; k < n; ++k) y += x->data[k];
  return y;
}
