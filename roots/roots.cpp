// roots: roots of a polynomial with real coefficients, highest power
// first.
//
// Argument: c, a 1 x n row. Result: r, a column of nz + d complex roots:
// nz = the number of trailing zero coefficients (roots at zero, exactly
// 0 + 0i), then the d eigenvalues of the companion matrix of the
// coefficients between the first and the last nonzero one, normalised by
// the first. A leading coefficient whose ratios overflow is dropped and
// the next one leads, so r may hold fewer roots than the degree. A
// companion matrix whose norm reaches 2^50 is that of the polynomial in
// w = z / 2^k (see variable_scaling.cpp); its eigenvalues are scaled back.
// Failure: "MATLAB:roots:NonFiniteInput" when a coefficient is Inf or NaN,
// before anything else is computed. The eigenvalue driver may warn
// "MATLAB:eig:NoConvergence"; its missing eigenvalues appear as NaN.
#include "roots/roots.h"

#include "eigenvalues/qz/eig.h"
#include "roots/variable_scaling.h"
#include "runtime/storage/dyn_array.h"
#include "runtime/storage/heap_reference_stack.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/math/scalar_math.h"
#include "runtime/errors/site_records.h"
#include "runtime/errors/site_words.h"
#include "runtime/errors/toolbox_paths.h"

namespace {

constexpr SiteSource kRootsSource{"roots", ROOTS_FILE};

constexpr CallSiteInfo kNonFiniteCall = kRootsSource.call(28);
constexpr CallSiteInfo kEigCall = kRootsSource.call(97);

constexpr ErrorSiteInfo kNonFinite = SiteSource{"eml_error", ERROR_FILE}.error(20, 5);
constexpr ErrorSiteInfo kGrowth = kRootsSource.error(1, 14);
// The companion matrix's growth, when its storage would pass the largest
// capacity: told apart from kGrowth for its sentence.
constexpr ErrorSiteInfo kCompanionCapacity = kRootsSource.error(1, 14);
constexpr ErrorSiteInfo kZeroRootsOnly = kRootsSource.error(77, 5);
constexpr ErrorSiteInfo kAllDropped = kRootsSource.error(82, 5);
constexpr ErrorSiteInfo kAllRoots = kRootsSource.error(103, 5);
constexpr ErrorSiteInfo kRatioCreation = kRootsSource.error(59, 5);
constexpr ErrorSiteInfo kCompanionCreation = kRootsSource.error(87, 5);
constexpr ErrorSiteInfo kEigenvalueCreation = kRootsSource.error(97, 5);
constexpr ErrorSiteInfo kLastNonzeroAssertion = kRootsSource.error(51, 1);
constexpr ErrorSiteInfo kTrailingZerosAssertion = kRootsSource.error(54, 1);
constexpr ErrorSiteInfo kDimensionAssertion = kRootsSource.error(85, 5);
constexpr ErrorSiteInfo kRootCountAssertion = kRootsSource.error(102, 5);

constexpr IdentifiedMessage kNonFiniteMessage = {
    "MATLAB:roots:NonFiniteInput", "Polynomial coefficients must not contain Inf or NaN."};
constexpr IdentifiedMessage kAssertionMessage = {"Coder:builtins:AssertionFailed",
                                                 "An internal consistency assertion failed."};

void assertThat(const CallFrame* frame, bool holds, const ErrorSiteInfo& site) {
  if (!holds) raiseIdentifiedError(frame, &site, kAssertionMessage, 0);
}

void rejectNonFinite(const CallFrame* frame, const emxDynArray_real_T* c, int32_T n) {
  const CallFrame errorFrame = nestedFrame(frame, &kNonFiniteCall);
  guardCountedLoop(frame, n);
  for (int32_T k = 0; k < n; ++k) {
    if (muDoubleScalarIsInf(c->data[k]) || muDoubleScalarIsNaN(c->data[k])) {
      raiseIdentifiedError(&errorFrame, &kNonFinite, kNonFiniteMessage, 0);
    }
  }
}

// r <- `count` zero roots.
void zeroRoots(const CallFrame* frame, emxDynArray_creal_T* r, int32_T count,
               const ErrorSiteInfo& site) {
  resize1D(frame, r, count, &site);
  for (int32_T k = 0; k < count; ++k) r->data[k] = creal_T{0.0, 0.0};
}

// Fills q(1..d) with c(k1 + j) / c(k1), dropping the leading coefficient
// and starting again while a ratio is infinite. Returns the final d.
int32_T leadingRatios(const real_T* c, int32_T k1, int32_T d, real_T* q) {
  while (d > 0) {
    bool overflowed = false;
    for (int32_T j = 1; j <= d && !overflowed; ++j) {
      q[j - 1] = c[k1 + j - 1] / c[k1 - 1];
      overflowed = muDoubleScalarIsInf(muDoubleScalarAbs(q[j - 1]));
    }
    if (!overflowed) break;
    ++k1;
    --d;
  }
  return d;
}

constexpr SiteWords kRootsSentences[] = {
    {&kNonFinite,
     "parvec holds Inf or NaN among the coefficients of a period: every coefficient must be "
     "finite."},
    {&kCompanionCapacity,
     "A period of parvec has p = {p} coefficients: its polynomial's companion matrix, one row "
     "and column per root, grows by doubling its storage from 16 elements, which passes "
     "2147483647 elements beyond 32768 roots (a period's polynomial may have at most 32768 "
     "roots after its leading and trailing zeros)."},
    {&kGrowth, kAllocatesOnly},
    {&kZeroRootsOnly, kAllocatesOnly},
    {&kAllDropped, kAllocatesOnly},
    {&kAllRoots, kAllocatesOnly},
    {&kRatioCreation, kAllocatesOnly},
    {&kCompanionCreation, kAllocatesOnly},
    {&kEigenvalueCreation, kAllocatesOnly},
    {&kLastNonzeroAssertion,
     "The polynomial's last nonzero coefficient lies beyond its end (internal guard)."},
    {&kTrailingZerosAssertion,
     "The polynomial has more trailing zeros than coefficients (internal guard)."},
    {&kDimensionAssertion, "The companion matrix is larger than the polynomial (internal guard)."},
    {&kRootCountAssertion, "The polynomial has more roots than coefficients (internal guard)."},
};

}  // namespace

constexpr SiteWordsTable kRootsWords = wordsTable(kRootsSentences);

void createRootsWork(const CallFrame* frame, RootsWork& work) {
  emxInit_real_T(frame, &work.ratios, 2, &kRatioCreation, true);
  emxInit_creal_T(frame, &work.companion, 2, &kCompanionCreation, true);
  emxInit_creal_T(frame, &work.eigenvalues, 1, &kEigenvalueCreation, true);
  const CallFrame eigFrame = nestedFrame(frame, &kEigCall);
  createEigWork(&eigFrame, work.eig);
}

void releaseRootsWork(RootsWork& work) {
  releaseEigWork(work.eig);
  emxFree_creal_T(&work.eigenvalues);
  emxFree_creal_T(&work.companion);
  emxFree_real_T(&work.ratios);
}

void roots(const CallFrame* frame, const emxDynArray_real_T* c, emxDynArray_creal_T* r) {
  runWithOwnWork(frame, createRootsWork, releaseRootsWork,
                 [&](RootsWork& work) { roots(frame, c, r, work); });
}

void roots(const CallFrame* frame, const emxDynArray_real_T* c, emxDynArray_creal_T* r,
           RootsWork& work) {
  const int32_T n = c->size[1];
  const real_T* coefficients = c->data;
  rejectNonFinite(frame, c, n);
  zeroRoots(frame, r, n > 0 ? n - 1 : 0, kGrowth);

  int32_T k1 = 1;
  while (k1 <= n && coefficients[k1 - 1] == 0.0) ++k1;
  int32_T k2 = n;
  while (k2 >= k1 && coefficients[k2 - 1] == 0.0) --k2;
  assertThat(frame, k2 <= n, kLastNonzeroAssertion);
  const int32_T nz = n - k2;
  assertThat(frame, nz <= n, kTrailingZerosAssertion);

  if (k1 >= k2) {
    zeroRoots(frame, r, nz, kZeroRootsOnly);
    return;
  }
  emxDynArray_real_T* ratios = work.ratios;
  resize2D(frame, ratios, 1, n, &kGrowth);
  const int32_T d = leadingRatios(coefficients, k1, k2 - k1, ratios->data);
  if (d < 1) {
    zeroRoots(frame, r, nz, kAllDropped);
    return;
  }
  assertThat(frame, d <= n, kDimensionAssertion);
  emxDynArray_creal_T* companion = work.companion;
  const int64_t companionElements = int64_t(d) * int64_t(d);
  if (grownCapacity(companionElements) > INT32_MAX) {
    raiseCapacityOverflow(frame, &kCompanionCapacity, "the companion matrix", companionElements,
                          grownCapacity(companionElements));
  }
  resize2D(frame, companion, d, d, &kGrowth);
  creal_T* A = companion->data;
  for (int32_T k = 0; k < d * d; ++k) A[k] = creal_T{0.0, 0.0};
  real_T* q = ratios->data;
  const int32_T scaling = variableScaling(q, d);
  for (int32_T i = 1; scaling != 0 && i <= d; ++i) {
    q[i - 1] = timesPowerOfTwo(q[i - 1], -int64_t(scaling) * i);
  }
  for (int32_T k = 1; k < d; ++k) {
    A[d * (k - 1)] = creal_T{-q[k - 1], 0.0};
    A[k + d * (k - 1)] = creal_T{1.0, 0.0};
  }
  A[d * (d - 1)] = creal_T{-q[d - 1], 0.0};

  const CallFrame eigFrame = nestedFrame(frame, &kEigCall);
  emxDynArray_creal_T* eigenvalues = work.eigenvalues;
  eig(&eigFrame, companion, eigenvalues, work.eig);
  assertThat(frame, nz + d <= n, kRootCountAssertion);
  resize1D(frame, r, nz + d, &kAllRoots);
  for (int32_T k = 0; k < d; ++k) {
    const creal_T& w = eigenvalues->data[k];
    r->data[nz + k] = scaling == 0 ? w
                                   : creal_T{timesPowerOfTwo(w.re, scaling),
                                             timesPowerOfTwo(w.im, scaling)};
  }
}
