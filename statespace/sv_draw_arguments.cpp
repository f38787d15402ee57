// checkSvShapes, readOffset, readMixture and checkSvValues: sv_draw's
// arguments checked in the order the kernel calls them, each failure
// worded in the caller's terms.
#include "statespace/sv_draw_arguments.h"

#include "runtime/checks/checks.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/errors/site_records.h"
#include "runtime/math/scalar_math.h"
#include "statespace/symmetric_positive_definite.h"

namespace {

constexpr const char* kPath = "statespace/sv_draw_arguments.cpp";
// The functions share one path but have a source each, so a site record carries the name of the
// function whose check failed.
constexpr SiteSource kShapes{"checkSvShapes", kPath};
constexpr SiteSource kOffset{"readOffset", kPath};
constexpr SiteSource kMixture{"readMixture", kPath};
constexpr SiteSource kValues{"checkSvValues", kPath};

constexpr SizeSiteInfo kVolatilityShape = kShapes.size(2, __LINE__, 3);
constexpr SizeSiteInfo kStepCovarianceShape = kShapes.size(2, __LINE__, 3);
constexpr SizeSiteInfo kInitialMeanShape = kShapes.size(2, __LINE__, 3);
constexpr SizeSiteInfo kInitialCovarianceShape = kShapes.size(2, __LINE__, 3);
constexpr SizeSiteInfo kUniformShape = kShapes.size(2, __LINE__, 3);
constexpr SizeSiteInfo kNormalShape = kShapes.size(2, __LINE__, 3);
constexpr ErrorSiteInfo kOffsetShape = kOffset.error(__LINE__, 3);
constexpr ErrorSiteInfo kOffsetValue = kOffset.error(__LINE__, 3);
constexpr ErrorSiteInfo kMixtureShape = kMixture.error(__LINE__, 3);
constexpr ErrorSiteInfo kMixtureValue = kMixture.error(__LINE__, 3);
constexpr ErrorSiteInfo kFiniteResiduals = kValues.error(__LINE__, 3);
constexpr ErrorSiteInfo kFiniteVolatilities = kValues.error(__LINE__, 3);
constexpr ErrorSiteInfo kFiniteInitialMean = kValues.error(__LINE__, 3);
constexpr ErrorSiteInfo kFiniteNormals = kValues.error(__LINE__, 3);
constexpr ErrorSiteInfo kUniformRange = kValues.error(__LINE__, 3);
constexpr ErrorSiteInfo kStepCovarianceDefinite = kValues.error(__LINE__, 3);
constexpr ErrorSiteInfo kInitialCovarianceDefinite = kValues.error(__LINE__, 3);

// Each entry pairs the address of a site record with its sentence. The names in braces must match
// those the code supplies: n and T are in the call words from the start, while rows, columns, i
// and t are written there just before the raise.
constexpr SiteWords kSentences[] = {
    {&kVolatilityShape,
     "h is {extentsA}, not {extentsB}: the log-volatilities are n-by-T like E, with n = "
     "size(E, 1) = {n} series and T = size(E, 2) = {T|date}."},
    {&kStepCovarianceShape,
     "W is {extentsA}, not {extentsB}: the covariance of the volatilities' steps is n-by-n, "
     "with n = size(E, 1) = {n}."},
    {&kInitialMeanShape,
     "h0 is {extentsA}, not {extentsB}: the mean of the initial log-volatilities is a column "
     "of n = size(E, 1) = {n} elements."},
    {&kInitialCovarianceShape,
     "V0 is {extentsA}, not {extentsB}: the covariance of the initial log-volatilities is "
     "n-by-n, with n = size(E, 1) = {n}."},
    {&kUniformShape,
     "U is {extentsA}, not {extentsB}: the uniforms of the indicators are n-by-T like E, with "
     "n = {n} and T = {T}."},
    {&kNormalShape,
     "Z is {extentsA}, not {extentsB}: the standard normals of the path are n-by-T like E, "
     "with n = {n} and T = {T}."},
    {&kOffsetShape,
     "offset is {rows}-by-{columns}: it must be one number, or [] for the default 0.001."},
    {&kOffsetValue,
     "offset = {value} must be a finite number of 0 or more: log(E.^2 + offset) is the "
     "observation of each log-volatility."},
    {&kMixtureShape,
     "components is {rows}-by-{columns}: it must be 10 or 7, or [] for the default 10."},
    {&kMixtureValue,
     "components = {value} names no mixture: it must be 10 (the default) or 7."},
    {&kFiniteResiduals,
     "E({i}, {t}) is {value}: every residual must be finite."},
    {&kFiniteVolatilities,
     "h({i}, {t}) is {value}: every current log-volatility must be finite."},
    {&kFiniteInitialMean, "h0({i}) is {value}: the initial mean must be finite."},
    {&kFiniteNormals, "Z({i}, {t}) is {value}: every standard normal must be finite."},
    {&kUniformRange,
     "U({i}, {t}) = {value} is not a uniform draw: every element of U must lie in [0, 1]."},
    {&kStepCovarianceDefinite,
     "W is not symmetric positive definite: the covariance of the volatilities' steps must "
     "be, since the path draw factors it."},
    {&kInitialCovarianceDefinite,
     "V0 is not symmetric positive definite: the covariance of the initial log-volatilities "
     "must be, since the path draw factors it."},
};

constexpr IdentifiedMessage kOffsetMessage = {
    "sv:InvalidOffset", "The offset must be [] or a finite scalar >= 0."};
constexpr IdentifiedMessage kMixtureMessage = {
    "sv:InvalidMixture", "The number of mixture components must be [], 10 or 7."};
// Shared by E, h, h0 and Z; the site record, not this message, tells which array failed.
constexpr IdentifiedMessage kNonFiniteMessage = {"sv:NonFiniteInput",
                                                 "An input holds Inf or NaN."};
constexpr IdentifiedMessage kUniformMessage = {"sv:InvalidUniform",
                                               "A uniform lies outside [0, 1]."};
// The identifier is also that of the path fault in sv_draw.cpp, so a caller that tests for it
// meets both a rejected argument and a covariance spoilt by rounding during the draw.
constexpr IdentifiedMessage kDefiniteMessage = {
    "sv:NotPositiveDefinite", "A covariance matrix is not symmetric positive definite."};


// A scalar option: its value, or `fallback` when it is empty.
real_T readScalarOption(const CallFrame* frame, CallWords& words, const emxDynArray_real_T* A,
                        real_T fallback, const ErrorSiteInfo& site,
                        const IdentifiedMessage& message) {
  // The number of elements decides, not the shape: 1 x 1 gives its value, 0 x 0 and 0 x 5 both
  // give the fallback, and 2 x 3 is refused with rows = 2 and columns = 3. The value itself is not
  // judged here, so a NaN passes through to the caller's own test.
  const int32_T count = numel(A);
  if (count == 1) return A->data[0];
  if (count == 0) return fallback;
  words.values[kSvNamedValues] = {"rows", real_T(extentOf(A, 0))};
  words.values[kSvNamedValues + 1] = {"columns", real_T(extentOf(A, 1))};
  raiseIdentifiedError(frame, &site, message, 0);
}

// Scans in storage order, so the element reported is the first bad one of the earliest date that
// has one. An empty array passes.
void requireFiniteArray(const CallFrame* frame, CallWords& words, const emxDynArray_real_T* A,
                 const ErrorSiteInfo& site) {
  const int64_t count = numel(A);
  for (int64_t k = 0; k < count; ++k) {
    const real_T x = A->data[k];
    if (muDoubleScalarIsNaN(x) || muDoubleScalarIsInf(x)) {
      raiseAtElement(frame, words, k, extentOf(A, 0), x, site, kNonFiniteMessage);
    }
  }
}

}  // namespace

// The header's extern declaration gives this constant external linkage; without it a constexpr at
// namespace scope would be private to this file and sv_draw.cpp could not link to it.
constexpr SiteWordsTable kSvArgumentWords = wordsTable(kSentences);

// Converts a zero-based offset into the caller's one-based subscripts: k = 7 with rows = 3 gives i
// = 7 % 3 + 1 = 2 and t = 7 / 3 + 1 = 3. rows must not be zero, which holds for callers that have
// just read element k of an array with that many rows.
void raiseAtElement(const CallFrame* frame, CallWords& words, int64_t k, int32_T rows,
                    real_T value, const ErrorSiteInfo& site, const IdentifiedMessage& message) {
  // These slots follow n and T, which stay in place because the sentences may name them too.
  words.values[kSvNamedValues] = {"i", real_T(k % rows + 1)};
  words.values[kSvNamedValues + 1] = {"t", real_T(k / rows + 1)};
  raiseIdentifiedValueError(frame, &site, message, value);
}

// E sets n and T, and the other arrays are measured against it. This has to run before
// checkSvValues, which reads W and V0 as n x n without looking at their extents, and before the
// draw, which indexes h, U and Z by E's element count. When several shapes are wrong, the first in
// this order is reported.
void checkSvShapes(const CallFrame* frame, const emxDynArray_real_T* E,
                   const emxDynArray_real_T* h, const emxDynArray_real_T* W,
                   const emxDynArray_real_T* h0, const emxDynArray_real_T* V0,
                   const emxDynArray_real_T* U, const emxDynArray_real_T* Z) {
  const int32_T n = extentOf(E, 0);
  const int32_T dates[2] = {n, extentOf(E, 1)};
  const int32_T square[2] = {n, n};
  const int32_T column[2] = {n, 1};
  checkSizeEqND(h->size, dates, kVolatilityShape, frame);
  checkSizeEqND(W->size, square, kStepCovarianceShape, frame);
  checkSizeEqND(h0->size, column, kInitialMeanShape, frame);
  checkSizeEqND(V0->size, square, kInitialCovarianceShape, frame);
  checkSizeEqND(U->size, dates, kUniformShape, frame);
  checkSizeEqND(Z->size, dates, kNormalShape, frame);
}

real_T readOffset(const CallFrame* frame, CallWords& words, const emxDynArray_real_T* offset) {
  const real_T value =
      readScalarOption(frame, words, offset, 0.001, kOffsetShape, kOffsetMessage);
  // The negated comparison also catches NaN, for which value >= 0.0 is false. Infinity would pass
  // it and needs its own test; an offset of exactly 0 is accepted.
  if (!(value >= 0.0) || muDoubleScalarIsInf(value)) {
    raiseIdentifiedValueError(frame, &kOffsetValue, kOffsetMessage, value);
  }
  return value;
}

const MixtureTable& readMixture(const CallFrame* frame, CallWords& words,
                                const emxDynArray_real_T* components) {
  const real_T value =
      readScalarOption(frame, words, components, 10.0, kMixtureShape, kMixtureMessage);
  // mixtureTable alone decides which counts exist and answers null for one it does not know. The
  // raise ends the call, so the dereference below is reached only with a table.
  const MixtureTable* table = mixtureTable(value);
  if (table == nullptr) raiseIdentifiedValueError(frame, &kMixtureValue, kMixtureMessage, value);
  return *table;
}

// Cheap element scans come first and the two factorisations last. W and V0 get no finite scan
// here, since isSymmetricPositiveDefinite takes finiteness as part of its verdict.
void checkSvValues(const CallFrame* frame, CallWords& words, const emxDynArray_real_T* E,
                   const emxDynArray_real_T* h, const emxDynArray_real_T* W,
                   const emxDynArray_real_T* h0, const emxDynArray_real_T* V0,
                   const emxDynArray_real_T* U, const emxDynArray_real_T* Z, real_T* work) {
  requireFiniteArray(frame, words, E, kFiniteResiduals);
  requireFiniteArray(frame, words, h, kFiniteVolatilities);
  requireFiniteArray(frame, words, h0, kFiniteInitialMean);
  requireFiniteArray(frame, words, Z, kFiniteNormals);
  const int64_t count = numel(U);
  for (int64_t k = 0; k < count; ++k) {
    const real_T u = U->data[k];
    // Both ends are allowed, so 0 and 1 pass. Written as a negated range, the test also refuses
    // NaN, which would slip through u < 0.0 || u > 1.0.
    if (!(u >= 0.0 && u <= 1.0)) {
      raiseAtElement(frame, words, k, extentOf(U, 0), u, kUniformRange, kUniformMessage);
    }
  }
  const int32_T n = extentOf(E, 0);
  if (!isSymmetricPositiveDefinite(W->data, n, work)) {
    raiseIdentifiedError(frame, &kStepCovarianceDefinite, kDefiniteMessage, 0);
  }
  // Reuses work and overwrites the factor of W, of which only the verdict was wanted.
  if (!isSymmetricPositiveDefinite(V0->data, n, work)) {
    raiseIdentifiedError(frame, &kInitialCovarianceDefinite, kDefiniteMessage, 0);
  }
}
