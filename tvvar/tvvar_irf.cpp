#include "tvvar/tvvar_irf.h"

#include "runtime/identified_errors.h"
#include "runtime/site_records.h"
#include "runtime/site_words.h"
#include "tvvar/coefficient_layout.h"
#include "tvvar/response_recursion.h"
#include "tvvar/response_shape.h"

namespace {

constexpr SiteSource kSource{"tvvar_irf", "tvvar/tvvar_irf.cpp"};
constexpr CallSiteInfo kLayoutCall = kSource.call(32);
constexpr CallSiteInfo kHorizonCall = kSource.call(33);
constexpr CallSiteInfo kImpactCall = kSource.call(34);
constexpr CallSiteInfo kSizeCall = kSource.call(35);

const SiteWordsTable* const kTables[] = {&kCoefficientLayoutWords, &kResponseShapeWords,
                                         &kLoopOverflowWords};

}  // namespace

void tvvar_irf(const CallFrame* frame, const emxDynArray_real_T* A, real_T p, real_T H,
               const emxDynArray_real_T* S, emxDynArray_real_T* Phi) {
  const CallWords words{moduleWords(kTables),
                        {{"n", real_T(A->size[0])}, {"p", p}, {"H", H}, {"T", real_T(periodsOf(A))}}};
  const CallWordsScope described(frame, words);
  const CallFrame layoutFrame = nestedFrame(frame, &kLayoutCall);
  const CallFrame horizonFrame = nestedFrame(frame, &kHorizonCall);
  const CallFrame impactFrame = nestedFrame(frame, &kImpactCall);
  const CallFrame sizeFrame = nestedFrame(frame, &kSizeCall);
  const CoefficientLayout layout = readCoefficientLayout(&layoutFrame, A, p);
  const int32_T horizon = readHorizon(&horizonFrame, H);
  const ImpactMatrices impact = readImpact(&impactFrame, S, layout.n, layout.T);
  sizeResponses(&sizeFrame, Phi, layout.n, horizon, layout.T);

  const int64_t period = int64_t(layout.n) * layout.n * layout.p;
  const DatedResponses dates{layout.n, layout.p, horizon, layout.T, A->data, period, 0,
                             impact.first, impact.stride};
  propagateDatedResponses(frame, dates, Phi->data);
}
