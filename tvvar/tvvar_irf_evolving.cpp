#include "tvvar/tvvar_irf_evolving.h"

#include "runtime/checks.h"
#include "runtime/identified_errors.h"
#include "runtime/site_records.h"
#include "runtime/site_words.h"
#include "tvvar/coefficient_layout.h"
#include "tvvar/response_recursion.h"
#include "tvvar/response_shape.h"

namespace {

constexpr SiteSource kSource{"tvvar_irf_evolving", "tvvar/tvvar_irf_evolving.cpp"};
constexpr CallSiteInfo kLayoutCall = kSource.call(44);
constexpr CallSiteInfo kHorizonCall = kSource.call(45);
constexpr CallSiteInfo kImpactCall = kSource.call(50);
constexpr CallSiteInfo kSizeCall = kSource.call(51);

constexpr ValueSiteInfo kSampleSign = kSource.nonNegative(47, 3);

constexpr SiteWords kWords[] = {
    {&kSampleSign,
     "A has {periods|period}, fewer than H = {H}: the responses of the T = size(A, 3) - H "
     "sample dates read the H periods after them, so size(A, 3) must be at least H."},
};
constexpr SiteWordsTable kEvolvingWords = wordsTable(kWords);
const SiteWordsTable* const kTables[] = {&kEvolvingWords, &kCoefficientLayoutWords,
                                         &kResponseShapeWords, &kLoopOverflowWords};

}  // namespace

void tvvar_irf_evolving(const CallFrame* frame, const emxDynArray_real_T* A, real_T p, real_T H,
                        const emxDynArray_real_T* S, emxDynArray_real_T* Phi) {
  const real_T periods = periodsOf(A);
  const CallWords words{moduleWords(kTables),
                        {{"n", real_T(A->size[0])},
                         {"p", p},
                         {"H", H},
                         {"periods", periods},
                         {"T", periods - H}}};
  const CallWordsScope described(frame, words);
  const CallFrame layoutFrame = nestedFrame(frame, &kLayoutCall);
  const CallFrame horizonFrame = nestedFrame(frame, &kHorizonCall);
  const CoefficientLayout layout = readCoefficientLayout(&layoutFrame, A, p);
  const int32_T horizon = readHorizon(&horizonFrame, H);
  const int32_T T = layout.T - horizon;
  checkNonNegative(real_T(T), kSampleSign, frame);
  const CallFrame impactFrame = nestedFrame(frame, &kImpactCall);
  const CallFrame sizeFrame = nestedFrame(frame, &kSizeCall);
  const ImpactMatrices impact = readImpact(&impactFrame, S, layout.n, T);
  sizeResponses(&sizeFrame, Phi, layout.n, horizon, T);

  // Date t's step h reads period t + h: step 1 of date 1 is period 2.
  const int64_t period = int64_t(layout.n) * layout.n * layout.p;
  const real_T* firstStep = T > 0 ? A->data + period : A->data;
  const DatedResponses dates{layout.n, layout.p, horizon, T, firstStep, period, period,
                             impact.first, impact.stride};
  propagateDatedResponses(frame, dates, Phi->data);
}
