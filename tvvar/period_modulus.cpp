// openPeriodModuli, periodModulus: the per-period step both stability
// kernels share. The eigenvalues are the project's own real routines for
// companion matrices; they allocate nothing, so a period costs no call
// into the run-time unless its check fails or it warns.
#include "tvvar/period_modulus.h"

#include "eigenvalues/hessenberg_qr/companion_eigenvalues.h"
#include "runtime/checks/checks.h"
#include "runtime/math/scalar_math.h"
#include "runtime/errors/site_records.h"
#include "runtime/errors/warning.h"

namespace {

constexpr const char* kPath = "tvvar/period_modulus.cpp";
constexpr SiteSource kOpen{"openPeriodModuli", kPath};
constexpr SiteSource kPeriod{"periodModulus", kPath};

// The call of the finite check of a period.
constexpr CallSiteInfo kFiniteCall = kPeriod.call(__LINE__);

// The work array of the eigenvalue routines: created, then grown once.
constexpr ErrorSiteInfo kWorkCreation = kOpen.error(__LINE__, 3);
constexpr ErrorSiteInfo kWorkGrowth = kOpen.error(__LINE__, 3);
// The two host calls of the non-convergence warning.
constexpr ErrorSiteInfo kWarningMessage = kPeriod.error(__LINE__, 5);
constexpr ErrorSiteInfo kWarningCall = kPeriod.error(__LINE__, 5);

constexpr SiteWords kPeriodModulusSentences[] = {
    {&kWorkCreation, kAllocatesOnly},
    {&kWorkGrowth, kAllocatesOnly},
    {&kWarningMessage,
     "The host could not build the warning that a period's eigenvalue iteration did not "
     "converge."},
    {&kWarningCall,
     "The host could not issue the warning that a period's eigenvalue iteration did not "
     "converge."},
};

const IdentifiedMessage kNoConvergence = {
    "tvvar:NoConvergence",
    "The eigenvalue iteration of a period's companion matrix did not converge: its modulus is "
    "NaN and the period is not stable."};

}  // namespace

constexpr SiteWordsTable kPeriodModulusWords = wordsTable(kPeriodModulusSentences);

void openPeriodModuli(const CallFrame* frame, const emxDynArray_real_T* A,
                      const CoefficientLayout& layout, PeriodModuli& moduli) {
  moduli.A = A;
  moduli.layout = layout;
  moduli.warned = false;
  emxInit_real_T(frame, &moduli.work, 1, &kWorkCreation, true);
  if (layout.periods == 0) return;
  const real_T length = real_T(companionWorkLength(layout.n, layout.p));
  checkExtent(length, kWorkGrowth, frame, "work length of one period");
  resize1D(frame, moduli.work, int32_T(length), &kWorkGrowth);
}

void closePeriodModuli(PeriodModuli& moduli) { emxFree_real_T(&moduli.work); }

real_T periodModulus(const CallFrame* frame, PeriodModuli& moduli, int32_T t) {
  const CoefficientLayout& layout = moduli.layout;
  const real_T* lags = periodLags(moduli.A, layout, t);
  const CallFrame finiteFrame = nestedFrame(frame, &kFiniteCall);
  checkPeriodFinite(&finiteFrame, lags, layout, t);
  const real_T modulus = companionMaxModulus(lags, layout.n, layout.p, moduli.work->data);
  if (muDoubleScalarIsNaN(modulus) && !moduli.warned) {
    moduli.warned = true;
    issueWarning(frame, kNoConvergence, &kWarningMessage, &kWarningCall);
  }
  return modulus;
}
