// tvvar_maxmod: the largest eigenvalue modulus of each period's companion
// matrix, and the largest of them.
//
// Arguments: A (read only, its layout checked by readCoefficientLayout)
// and p. Results: mt, 1 x T, given storage of exactly its size; m. NaN in
// mt (a period that did not converge, warned once) makes m NaN: m < bound
// holds exactly when every period is below the bound, as tvvar_stable
// decides it. Failures: the layout's errors, "tvvar:NonFiniteInput" for
// an Inf or NaN coefficient, the run-time's growth errors.
#include "tvvar/tvvar_maxmod.h"

#include <limits>

#include "runtime/checks/checks.h"
#include "runtime/storage/heap_reference_stack.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/math/scalar_math.h"
#include "runtime/errors/site_records.h"
#include "tvvar/period_modulus.h"

namespace {

constexpr SiteSource kMaxmod{"tvvar_maxmod", "tvvar/tvvar_maxmod.cpp"};

// The calls of the layout reader, the per-period step's opening and the
// step itself, in the kernel's order.
constexpr CallSiteInfo kLayoutCall = kMaxmod.call(__LINE__);
constexpr CallSiteInfo kOpenCall = kMaxmod.call(__LINE__);
constexpr CallSiteInfo kPeriodCall = kMaxmod.call(__LINE__);

// mt grows to 1 x T.
constexpr ErrorSiteInfo kResultGrowth = kMaxmod.error(__LINE__, 3);

constexpr SiteWords kTvvarMaxmodSentences[] = {
    {&kResultGrowth, kAllocatesOnly},
};
constexpr SiteWordsTable kTvvarMaxmodWords = wordsTable(kTvvarMaxmodSentences);

const SiteWordsTable* const kMaxmodTables[] = {&kTvvarMaxmodWords, &kCoefficientLayoutWords,
                                               &kPeriodModulusWords};

}  // namespace

void tvvar_maxmod(const CallFrame* frame, const emxDynArray_real_T* A, real_T p, real_T* m,
                  emxDynArray_real_T* mt) {
  emlrtHeapReferenceStackEnterFcnR2012b(frame);
  CallWords words{moduleWords(kMaxmodTables), {}};
  layoutCallValues(A, p, words.values);
  const CallWordsScope described(frame, words);

  const CallFrame layoutFrame = nestedFrame(frame, &kLayoutCall);
  const CoefficientLayout layout = readCoefficientLayout(&layoutFrame, A, p);
  PeriodModuli moduli{};
  const CallFrame openFrame = nestedFrame(frame, &kOpenCall);
  openPeriodModuli(&openFrame, A, layout, moduli);
  resizeExactly2D(frame, mt, 1, layout.periods, &kResultGrowth);

  real_T largest = 0.0;
  bool converged = true;
  const CallFrame periodFrame = nestedFrame(frame, &kPeriodCall);
  for (int32_T t = 0; t < layout.periods; ++t) {
    const real_T modulus = periodModulus(&periodFrame, moduli, t);
    mt->data[t] = modulus;
    if (muDoubleScalarIsNaN(modulus)) {
      converged = false;
    } else if (modulus > largest) {
      largest = modulus;
    }
    pollInterrupt(frame);
  }
  *m = converged ? largest : std::numeric_limits<real_T>::quiet_NaN();

  closePeriodModuli(moduli);
  emlrtHeapReferenceStackLeaveFcnR2012b(frame);
}
