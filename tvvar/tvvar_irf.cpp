#include "tvvar/tvvar_irf.h"

#include "runtime/errors/identified_errors.h"
#include "runtime/errors/site_records.h"
#include "runtime/errors/site_words.h"
#include "tvvar/coefficient_layout.h"
#include "tvvar/response_recursion.h"
#include "tvvar/response_shape.h"

namespace {

constexpr SiteSource kSource{"tvvar_irf", "tvvar/tvvar_irf.cpp"};

// The calls of the readers and of the sizing, in the kernel's order.
constexpr CallSiteInfo kLayoutCall = kSource.call(__LINE__);
constexpr CallSiteInfo kHorizonCall = kSource.call(__LINE__);
constexpr CallSiteInfo kImpactCall = kSource.call(__LINE__);
constexpr CallSiteInfo kSizeCall = kSource.call(__LINE__);

const SiteWordsTable* const kTables[] = {&kCoefficientLayoutWords, &kResponseShapeWords,
                                         &kLoopOverflowWords};

}  // namespace

void tvvar_irf(const CallFrame* frame, const emxDynArray_real_T* A, real_T p, real_T H,
               const emxDynArray_real_T* S, emxDynArray_real_T* Phi) {
  CallWords words{moduleWords(kTables), {}};
  int named = layoutCallValues(A, p, words.values);
  words.values[named++] = {"H", H};
  const CallWordsScope described(frame, words);

  const CallFrame layoutFrame = nestedFrame(frame, &kLayoutCall);
  const CoefficientLayout layout = readCoefficientLayout(&layoutFrame, A, p);
  words.values[named++] = {"n", real_T(layout.n)};
  words.values[named++] = {"T", real_T(layout.periods)};

  const CallFrame horizonFrame = nestedFrame(frame, &kHorizonCall);
  const int32_T horizon = readHorizon(&horizonFrame, H);
  const CallFrame impactFrame = nestedFrame(frame, &kImpactCall);
  const ImpactMatrices impact = readImpact(&impactFrame, S, layout.n, layout.periods);
  const CallFrame sizeFrame = nestedFrame(frame, &kSizeCall);
  sizeResponses(&sizeFrame, Phi, layout.n, horizon, layout.periods);

  // Every step of date t reads period t's coefficients.
  const int64_t period = int64_t(layout.n) * layout.periodColumns;
  const DatedResponses dates{layout.n, layout.p,     horizon,      layout.periods, A->data,
                             period,   0,            impact.first, impact.stride};
  propagateDatedResponses(frame, dates, Phi->data);
}
