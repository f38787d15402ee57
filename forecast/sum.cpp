#include "forecast/sum.h"

#include <cstdlib>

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

void raiseSumFailure(const CallFrame* frame, int32_T rows, int32_T n) {
  // The library's own call chain; the counted-loop guard adds its frame
  // (eml_int_forloop_overflow_check, line 20) below the innermost one.
  const CallFrame sumFrame = nestedFrame(frame, &kSumCall);
  const CallFrame sumprodFrame = nestedFrame(&sumFrame, &kSumprodCall);
  const CallFrame combineFrame = nestedFrame(&sumprodFrame, &kCombineCall);

  if (rows == 0 && n == 0) {
    emlrtErrorWithMessageIdR2012b(&sumFrame, &kSpecialEmpty,
                                  "Coder:toolbox:UnsupportedSpecialEmpty", 0);
  }
  guardCountedLoop(&combineFrame, n);
  std::abort();  // every other row that reaches this function overflows the guard
}
