/*
 * Computes the impulse responses at every date with that date's coefficients frozen. The kernel
 * reads the arguments into a layout and horizon, registers the values its error messages can
 * quote, and hands the recursion to respondAtEveryDate. What sets this variant apart is the pair
 * of strides it passes there.
 */
#include "tvvar/tvvar_irf.h"

#include "runtime/errors/identified_errors.h"
#include "runtime/errors/site_records.h"
#include "runtime/errors/site_words.h"
#include "tvvar/response_kernel_steps.h"
#include "tvvar/response_shape.h"

namespace {

constexpr SiteSource kSource{"tvvar_irf", "tvvar/tvvar_irf.cpp"};

// The calls of the readers and of the sizing, in the kernel's order.
constexpr CallSiteInfo kLayoutCall = kSource.call(__LINE__);
constexpr CallSiteInfo kHorizonCall = kSource.call(__LINE__);
constexpr CallSiteInfo kImpactCall = kSource.call(__LINE__);
constexpr CallSiteInfo kSizeCall = kSource.call(__LINE__);
constexpr ResponseCallSites kSites{&kLayoutCall, &kHorizonCall, &kImpactCall, &kSizeCall};

const SiteWordsTable* const kTables[] = {&kCoefficientLayoutWords, &kResponseShapeWords,
                                         &kLoopOverflowWords};

}  // namespace

void tvvar_irf(const CallFrame* frame, const emxDynArray_real_T* A, real_T p, real_T H,
               const emxDynArray_real_T* S, emxDynArray_real_T* Phi) {
  CallWords words{moduleWords(kTables), {}};
  int named = responseCallValues(A, p, H, words.values);
  const CallWordsScope described(frame, words);
  const ResponseArguments arguments = readResponseArguments(frame, kSites, A, p, H);
  const CoefficientLayout& layout = arguments.layout;
  words.values[named++] = {"n", real_T(layout.n)};
  words.values[named++] = {"T", real_T(layout.periods)};

  // Every step of date t reads period t's coefficients.
  const int64_t period = int64_t(layout.n) * layout.periodColumns;
  // The strides are one period per date and 0 per step. With n = 2 and 6 columns a period, date 3
  // starts at element 24 and stays there for every h.
  respondAtEveryDate(frame, kSites, arguments, {layout.periods, A->data, period, 0}, S, Phi);
}
