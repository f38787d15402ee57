// openPeriodModuli, periodModulus: the per-period step both stability
// kernels share. The eigenvalues are the project's own real routines for
// companion matrices, run for the next kAhead periods at once in the
// lanes this process has (selectedLanePath); they allocate nothing, so a
// period costs no call into the run-time unless its check fails or it
// warns.
#include "tvvar/period_modulus.h"

#include <atomic>

#include "eigenvalues/hessenberg_qr_lanes/companion_max_moduli.h"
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

// Periods computed at once: enough to keep the lanes busy between refills.
constexpr int32_T kAhead = 256;

// The work array of the eigenvalue routines: created, then grown once.
constexpr ErrorSiteInfo kWorkCreation = kOpen.error(__LINE__, 3);
constexpr ErrorSiteInfo kWorkGrowth = kOpen.error(__LINE__, 3);
// The two host calls of the non-convergence warning.
constexpr ErrorSiteInfo kWarningMessage = kPeriod.error(__LINE__, 5);
constexpr ErrorSiteInfo kWarningCall = kPeriod.error(__LINE__, 5);
// The two host calls of the warning that TVLAG_SIMD asks for lanes the CPU
// lacks.
constexpr ErrorSiteInfo kLanesMessage = kOpen.error(__LINE__, 3);
constexpr ErrorSiteInfo kLanesCall = kOpen.error(__LINE__, 3);

constexpr SiteWords kPeriodModulusSentences[] = {
    {&kWorkCreation, kAllocatesOnly},
    {&kWorkGrowth, kAllocatesOnly},
    {&kWarningMessage,
     "The host could not build the warning that a period's eigenvalue iteration did not "
     "converge."},
    {&kWarningCall,
     "The host could not issue the warning that a period's eigenvalue iteration did not "
     "converge."},
    {&kLanesMessage,
     "The host could not build the warning that TVLAG_SIMD asks for vector lanes this CPU "
     "does not have."},
    {&kLanesCall,
     "The host could not issue the warning that TVLAG_SIMD asks for vector lanes this CPU "
     "does not have."},
};

const IdentifiedMessage kNoConvergence = {
    "tvvar:NoConvergence",
    "The eigenvalue iteration of a period's companion matrix did not converge: its modulus is "
    "NaN and the period is not stable."};

const IdentifiedMessage kLanesUnavailable = {
    "tvvar:LanesUnavailable",
    "TVLAG_SIMD names vector lanes this CPU does not have, or no known lanes (scalar, avx2 "
    "and avx512 are): the widest lanes the CPU has are used, with the same results."};

// Warns once per process that the lanes TVLAG_SIMD forces are not there.
void warnOfMissingLanes(const CallFrame* frame) {
  static std::atomic<bool> warned{false};
  bool fallback = false;
  selectedLanePath(&fallback);
  if (fallback && !warned.exchange(true)) {
    issueWarning(frame, kLanesUnavailable, &kLanesMessage, &kLanesCall);
  }
}

// Period t's modulus, computing the moduli of t and of the periods after
// it (up to kAhead, or the first one the walk stops at) when t is not
// among those computed. A period that is not finite ends what is
// computed; the walk's own check reports it.
real_T modulusComputedAhead(PeriodModuli& moduli, int32_T t) {
  const CoefficientLayout& layout = moduli.layout;
  const int64_t lanesLength = companionLanesWorkLength(layout.n, layout.p);
  real_T* const ahead = moduli.work->data + lanesLength;
  if (t >= moduli.aheadEnd) {
    const int32_T count = layout.periods - t < kAhead ? layout.periods - t : kAhead;
    const PeriodRun run{periodLags(moduli.A, layout, t), layout.n, layout.p, count,
                        moduli.stopsAtBound, moduli.bound, 0, ahead, nullptr};
    bool fallback = false;
    const PeriodRunEnd end = companionMaxModuli(selectedLanePath(&fallback), run, moduli.work->data);
    moduli.aheadFrom = t;
    moduli.aheadEnd = t + (end.stop < count ? end.stop + 1 : count);
  }
  return ahead[t - moduli.aheadFrom];
}

}  // namespace

constexpr SiteWordsTable kPeriodModulusWords = wordsTable(kPeriodModulusSentences);

void openPeriodModuli(const CallFrame* frame, const emxDynArray_real_T* A,
                      const CoefficientLayout& layout, PeriodModuli& moduli) {
  moduli.A = A;
  moduli.layout = layout;
  moduli.warned = false;
  moduli.stopsAtBound = false;
  moduli.aheadFrom = 0;
  moduli.aheadEnd = 0;
  emxInit_real_T(frame, &moduli.work, 1, &kWorkCreation, true);
  if (layout.periods == 0) return;
  warnOfMissingLanes(frame);
  const real_T length = real_T(companionLanesWorkLength(layout.n, layout.p) + kAhead);
  checkExtent(length, kWorkGrowth, frame, "work length of one period");
  resize1D(frame, moduli.work, int32_T(length), &kWorkGrowth);
}

void closePeriodModuli(PeriodModuli& moduli) { emxFree_real_T(&moduli.work); }

void stopPeriodModuliAt(PeriodModuli& moduli, real_T bound) {
  moduli.stopsAtBound = true;
  moduli.bound = bound;
}

real_T periodModulus(const CallFrame* frame, PeriodModuli& moduli, int32_T t) {
  const CoefficientLayout& layout = moduli.layout;
  const real_T* lags = periodLags(moduli.A, layout, t);
  const CallFrame finiteFrame = nestedFrame(frame, &kFiniteCall);
  checkPeriodFinite(&finiteFrame, lags, layout, t);
  const real_T modulus = modulusComputedAhead(moduli, t);
  if (muDoubleScalarIsNaN(modulus) && !moduli.warned) {
    moduli.warned = true;
    issueWarning(frame, kNoConvergence, &kWarningMessage, &kWarningCall);
  }
  return modulus;
}
