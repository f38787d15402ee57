/*
 * Computes impulse responses that follow the coefficients as they change after each date. It
 * shares its argument reading and recursion with tvvar_irf, but splits the periods of A into T
 * sample dates and the H periods after them. That split must be checked before the recursion runs,
 * since each date reads up to H periods ahead.
 */
#include "tvvar/tvvar_irf_evolving.h"

#include "runtime/checks/checks.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/errors/site_records.h"
#include "runtime/errors/site_words.h"
#include "tvvar/response_kernel_steps.h"
#include "tvvar/response_shape.h"

namespace {

constexpr SiteSource kSource{"tvvar_irf_evolving", "tvvar/tvvar_irf_evolving.cpp"};

// The calls of the readers and of the sizing, in the kernel's order.
constexpr CallSiteInfo kLayoutCall = kSource.call(__LINE__);
constexpr CallSiteInfo kHorizonCall = kSource.call(__LINE__);
constexpr CallSiteInfo kImpactCall = kSource.call(__LINE__);
constexpr CallSiteInfo kSizeCall = kSource.call(__LINE__);
constexpr ResponseCallSites kSites{&kLayoutCall, &kHorizonCall, &kImpactCall, &kSizeCall};

// A holds the H periods after the sample: T = size(A, 3) - H >= 0.
constexpr ValueSiteInfo kSampleSign = kSource.nonNegative(__LINE__, 3);

constexpr SiteWords kWords[] = {
    {&kSampleSign,
     "A has {T + H|period}, fewer than H = {H}: the responses of the T = size(A, 3) - H "
     "sample dates read the H periods after them, so size(A, 3) must be at least H."},
};
constexpr SiteWordsTable kEvolvingWords = wordsTable(kWords);
const SiteWordsTable* const kTables[] = {&kEvolvingWords, &kCoefficientLayoutWords,
                                         &kResponseShapeWords, &kLoopOverflowWords};

}  // namespace

void tvvar_irf_evolving(const CallFrame* frame, const emxDynArray_real_T* A, real_T p, real_T H,
                        const emxDynArray_real_T* S, emxDynArray_real_T* Phi) {
  CallWords words{moduleWords(kTables), {}};
  int named = responseCallValues(A, p, H, words.values);
  const CallWordsScope described(frame, words);
  const ResponseArguments arguments = readResponseArguments(frame, kSites, A, p, H);
  const CoefficientLayout& layout = arguments.layout;
  const int32_T T = layout.periods - arguments.horizon;
  words.values[named++] = {"n", real_T(layout.n)};
  words.values[named++] = {"T", real_T(T)};
  words.values[named++] = {"T + H", real_T(layout.periods)};
  // The values are named first because the message quotes {T + H|period}. Five periods with H = 8
  // give T = -3 and fail here, while T = 0 passes.
  checkNonNegative(real_T(T), kSampleSign, frame);

  // Step h of date t reads period t + h: date 1's first step is period 2.
  const int64_t period = int64_t(layout.n) * layout.periodColumns;
  // The offset is applied only when a date exists, so an empty A is never offset. With T = 3 and H
  // = 2, date 3's second step lies 1 + 2 + 1 = 4 periods in, which is period 5, the last one.
  const real_T* firstStep = T > 0 ? A->data + period : A->data;
  respondAtEveryDate(frame, kSites, arguments, {T, firstStep, period, period}, S, Phi);
}
