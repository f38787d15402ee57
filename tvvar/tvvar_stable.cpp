// tvvar_stable: the first period whose companion matrix has an eigenvalue
// of modulus bound or more.
//
// Arguments: A (read only, its layout checked by readCoefficientLayout),
// p and bound. Results: ok and first. The walk stops at the first period
// whose largest modulus is not below bound, NaN included (an iteration
// that did not converge, warned), so the coefficients after it are never
// read, not even for the finite check. Failures: the layout's errors,
// "tvvar:InvalidBound" unless bound is finite and positive,
// "tvvar:NonFiniteInput" for an Inf or NaN coefficient of a period the
// walk reaches, the run-time's growth errors.
#include "tvvar/tvvar_stable.h"

#include "runtime/checks/checks.h"
#include "runtime/storage/heap_reference_stack.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/math/scalar_math.h"
#include "runtime/errors/site_records.h"
#include "tvvar/period_modulus.h"

namespace {

constexpr SiteSource kStable{"tvvar_stable", "tvvar/tvvar_stable.cpp"};

// The calls of the layout reader, the per-period step's opening and the
// step itself, in the kernel's order.
constexpr CallSiteInfo kLayoutCall = kStable.call(__LINE__);
constexpr CallSiteInfo kOpenCall = kStable.call(__LINE__);
constexpr CallSiteInfo kPeriodCall = kStable.call(__LINE__);

// bound is finite and positive.
constexpr ErrorSiteInfo kBoundValue = kStable.error(__LINE__, 3);

constexpr SiteWords kTvvarStableSentences[] = {
    {&kBoundValue,
     "bound = {bound} must be a finite positive number: a period is stable when every "
     "eigenvalue of its companion matrix has modulus below bound."},
};
constexpr SiteWordsTable kTvvarStableWords = wordsTable(kTvvarStableSentences);

const SiteWordsTable* const kStableTables[] = {&kTvvarStableWords, &kCoefficientLayoutWords,
                                               &kPeriodModulusWords};

constexpr IdentifiedMessage kBoundMessage = {"tvvar:InvalidBound",
                                             "The bound must be a finite number above 0."};

}  // namespace

void tvvar_stable(const CallFrame* frame, const emxDynArray_real_T* A, real_T p, real_T bound,
                  real_T* ok, real_T* first) {
  emlrtHeapReferenceStackEnterFcnR2012b(frame);
  CallWords words{moduleWords(kStableTables), {}};
  const int count = layoutCallValues(A, p, words.values);
  words.values[count] = {"bound", bound};
  const CallWordsScope described(frame, words);

  const CallFrame layoutFrame = nestedFrame(frame, &kLayoutCall);
  const CoefficientLayout layout = readCoefficientLayout(&layoutFrame, A, p);
  if (!(bound > 0.0) || muDoubleScalarIsInf(bound)) {
    raiseIdentifiedError(frame, &kBoundValue, kBoundMessage, 0);
  }
  PeriodModuli moduli{};
  const CallFrame openFrame = nestedFrame(frame, &kOpenCall);
  openPeriodModuli(&openFrame, A, layout, moduli);

  *ok = 1.0;
  *first = 0.0;
  const CallFrame periodFrame = nestedFrame(frame, &kPeriodCall);
  for (int32_T t = 0; t < layout.periods; ++t) {
    if (!(periodModulus(&periodFrame, moduli, t) < bound)) {
      *ok = 0.0;
      *first = real_T(t + 1);
      break;
    }
    pollInterrupt(frame);
  }

  closePeriodModuli(moduli);
  emlrtHeapReferenceStackLeaveFcnR2012b(frame);
}
