// readPathShape and checkCovariances: the argument checks of
// tvp_draw_path, worded in the caller's terms. Each site record carries the
// line it stands on, so a failing site points at this file.
#include "statespace/path_inputs.h"

#include "runtime/checks/checks.h"
#include "runtime/errors/errors.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/math/scalar_math.h"
#include "runtime/errors/site_records.h"
#include "statespace/lower_cholesky.h"
#include "statespace/symmetric_positive_definite.h"

namespace {

constexpr const char* kPath = "statespace/path_inputs.cpp";
constexpr SiteSource kShape{"readPathShape", kPath};
constexpr SiteSource kCovariances{"checkCovariances", kPath};

// The extents of X, Sigma, Q, P0 and Z, and Z's slices.
constexpr SizeSiteInfo kXShape = kShape.size(3, __LINE__, 3);
// The 3 matches the three extents readPathShape hands over: n, n, and either T or 1.
constexpr SizeSiteInfo kSigmaShape = kShape.size(3, __LINE__, 3);
constexpr SizeSiteInfo kQShape = kShape.size(2, __LINE__, 3);
constexpr SizeSiteInfo kP0Shape = kShape.size(2, __LINE__, 3);
constexpr SizeSiteInfo kZShape = kShape.size(3, __LINE__, 3);
// Two extents only, because the number of slices is free when slices are allowed; kZSlices covers
// the case of none.
constexpr SizeSiteInfo kZSliceShape = kShape.size(2, __LINE__, 3);
constexpr ErrorSiteInfo kZSlices = kShape.error(__LINE__, 3);
// Every element finite (NaN in Y allowed).
constexpr ErrorSiteInfo kYFinite = kShape.error(__LINE__, 3);
constexpr ErrorSiteInfo kXFinite = kShape.error(__LINE__, 3);
constexpr ErrorSiteInfo kSigmaFinite = kShape.error(__LINE__, 3);
constexpr ErrorSiteInfo kQFinite = kShape.error(__LINE__, 3);
constexpr ErrorSiteInfo kB0Finite = kShape.error(__LINE__, 3);
constexpr ErrorSiteInfo kP0Finite = kShape.error(__LINE__, 3);
constexpr ErrorSiteInfo kZFinite = kShape.error(__LINE__, 3);
// Symmetric, then positive definite: one Sigma, a date's Sigma, Q, P0.
constexpr ErrorSiteInfo kSigmaSymmetric = kCovariances.error(__LINE__, 3);
// A per-date Sigma has its own pair of records because its sentences quote the date through
// {value}, which the sentences for a single matrix do not.
constexpr ErrorSiteInfo kDateSigmaSymmetric = kCovariances.error(__LINE__, 3);
constexpr ErrorSiteInfo kQSymmetric = kCovariances.error(__LINE__, 3);
constexpr ErrorSiteInfo kP0Symmetric = kCovariances.error(__LINE__, 3);
constexpr ErrorSiteInfo kSigmaDefinite = kCovariances.error(__LINE__, 3);
constexpr ErrorSiteInfo kDateSigmaDefinite = kCovariances.error(__LINE__, 3);
constexpr ErrorSiteInfo kQDefinite = kCovariances.error(__LINE__, 3);
constexpr ErrorSiteInfo kP0Definite = kCovariances.error(__LINE__, 3);

// Each entry ties the address of a site record to its sentence, so a new check needs a record
// above and an entry here to be worded for the caller. The names in braces n, k and T must match
// those set by pathCallValues.
constexpr SiteWords kPathInputsSentences[] = {
    {&kXShape,
     "X is {extentsA}, not {extentsB}: the regressors are n-by-k-by-T, X(:, :, t) = X_t, "
     "with n = size(Y, 1) = {n}, k = numel(b0) = {k} and T = size(Y, 2) = {T}."},
    {&kSigmaShape,
     "Sigma is {extentsA}, not {extentsB}: the covariance of the observation errors is "
     "n-by-n, or n-by-n-by-T for one per date, with n = size(Y, 1) = {n} and T = size(Y, 2) "
     "= {T}."},
    {&kQShape,
     "Q is {extentsA}, not {extentsB}: the covariance of the coefficients' steps is k-by-k "
     "with k = numel(b0) = {k}."},
    {&kP0Shape,
     "P0 is {extentsA}, not {extentsB}: the covariance of beta_0 is k-by-k with k = "
     "numel(b0) = {k}."},
    {&kZShape,
     "Z is {extentsA}, not {extentsB}: the standard normals of the draw are k-by-T, with k "
     "= numel(b0) = {k} and T = size(Y, 2) = {T}; more slices are for the stability "
     "truncation, when p is given."},
    {&kZSliceShape,
     "Z is {extentsA} in its first two extents, not {extentsB}: each slice Z(:, :, r) is "
     "k-by-T, with k = numel(b0) = {k} and T = size(Y, 2) = {T}."},
    {&kZSlices,
     "Z has no slice: the stability truncation draws with Z(:, :, 1), Z(:, :, 2), ..., so Z "
     "must be k-by-T-by-R with R >= 1."},
    {&kYFinite,
     "Y holds Inf: a missing observation is NaN, and every other element must be finite."},
    {&kXFinite, "X holds Inf or NaN: every regressor must be finite."},
    {&kSigmaFinite, "Sigma holds Inf or NaN: every element of a covariance must be finite."},
    {&kQFinite, "Q holds Inf or NaN: every element of a covariance must be finite."},
    {&kB0Finite, "b0 holds Inf or NaN: the prior mean of beta_0 must be finite."},
    {&kP0Finite, "P0 holds Inf or NaN: every element of a covariance must be finite."},
    {&kZFinite, "Z holds Inf or NaN: the draw needs finite standard normals."},
    {&kSigmaSymmetric,
     "Sigma is not symmetric: Sigma(i, j) and Sigma(j, i) differ by more than 1e-10 of "
     "their diagonal entries."},
    {&kDateSigmaSymmetric,
     "Sigma(:, :, {value}), the covariance of date {value}, is not symmetric: Sigma(i, j, t) "
     "and Sigma(j, i, t) differ by more than 1e-10 of their diagonal entries."},
    {&kQSymmetric,
     "Q is not symmetric: Q(i, j) and Q(j, i) differ by more than 1e-10 of their diagonal "
     "entries."},
    {&kP0Symmetric,
     "P0 is not symmetric: P0(i, j) and P0(j, i) differ by more than 1e-10 of their "
     "diagonal entries."},
    {&kSigmaDefinite,
     "Sigma is not positive definite: its Cholesky factorisation fails, so it is no "
     "covariance of the observation errors."},
    {&kDateSigmaDefinite,
     "Sigma(:, :, {value}), the covariance of date {value}, is not positive definite: its "
     "Cholesky factorisation fails."},
    {&kQDefinite,
     "Q is not positive definite: its Cholesky factorisation fails, so it is no covariance "
     "of the coefficients' steps."},
    {&kP0Definite,
     "P0 is not positive definite: its Cholesky factorisation fails, so it is no covariance "
     "of beta_0."},
};

constexpr IdentifiedMessage kNoSliceMessage = {"tvp:NoSlice",
                                               "Z has no slice of standard normals."};
constexpr IdentifiedMessage kNonFiniteMessage = {
    "tvp:NonFiniteInput", "An input holds Inf or NaN where a finite value is needed."};
constexpr IdentifiedMessage kNotSymmetricMessage = {"tvp:NotSymmetric",
                                                    "A covariance matrix is not symmetric."};
constexpr IdentifiedMessage kNotDefiniteMessage = {
    "tvp:NotPositiveDefinite", "A covariance matrix is not positive definite."};

// The product of all extents, accumulated in 64 bits so that large arrays do not overflow int32_T.
// An extent of 0 makes the count 0, and the finiteness scan then passes without reading data.
int64_t elementCount(const emxDynArray_real_T* array) {
  int64_t count = 1;
  for (int32_T k = 0; k < array->numDims; ++k) count *= array->size[k];
  return count;
}

// Scans in storage order and raises at the first bad element. The site identifies the argument,
// not the element's position.
void checkFinite(const CallFrame* frame, const emxDynArray_real_T* array,
                 const ErrorSiteInfo& site, bool missingAllowed) {
  const int64_t count = elementCount(array);
  for (int64_t e = 0; e < count; ++e) {
    const real_T value = array->data[e];
    // Inf is rejected in every argument; missingAllowed relaxes the test for NaN alone.
    if (muDoubleScalarIsInf(value) || (!missingAllowed && muDoubleScalarIsNaN(value))) {
      raiseIdentifiedError(frame, &site, kNonFiniteMessage, 0);
    }
  }
}

// Tests one m-by-m matrix, first for symmetry and then for definiteness. The date is counted from
// 1, or is 0 for a matrix that belongs to no single date, whose sentences do not quote it.
void checkCovariance(const CallFrame* frame, const real_T* A, int32_T m, int32_T date,
                     const ErrorSiteInfo& symmetric, const ErrorSiteInfo& definite,
                     real_T* scratch) {
  // Symmetry has to come first: lowerCholesky reads only the lower triangle, so a matrix with a
  // different upper triangle could still factor.
  if (!isNearlySymmetric(A, m)) {
    raiseIdentifiedValueError(frame, &symmetric, kNotSymmetricMessage, real_T(date));
  }
  // Tolerance 0 demands strictly positive pivots, so a singular matrix fails too. The return value
  // is -1 on success and otherwise the failing column from 0, hence the test for >= 0. For [1 2; 2
  // 1] the second pivot is 1 - 4 = -3 and the call returns 1. The factor goes to scratch, leaving
  // the input unchanged, and is not used afterwards.
  if (lowerCholesky(A, m, 0.0, scratch) >= 0) {
    raiseIdentifiedValueError(frame, &definite, kNotDefiniteMessage, real_T(date));
  }
}

}  // namespace

constexpr SiteWordsTable kPathInputsWords = wordsTable(kPathInputsSentences);

// Reads the extents straight from the inputs rather than from a PathShape, so the values do not
// depend on readPathShape having succeeded.
int pathCallValues(const PathInputs& inputs, CallValue* values) {
  values[0] = {"n", real_T(extentOf(inputs.Y, 0))};
  values[1] = {"k", real_T(extentOf(inputs.b0, 0))};
  values[2] = {"T", real_T(extentOf(inputs.Y, 1))};
  values[3] = {"R", real_T(extentOf(inputs.Z, 2))};
  return 4;
}

// Y and b0 set n, T and k, and the other arrays are measured against them. All extents are checked
// before any element is read, so a wrongly sized argument is reported as such even if it also
// holds Inf or NaN.
PathShape readPathShape(const CallFrame* frame, const PathInputs& inputs, bool slicesAllowed) {
  PathShape shape{};
  shape.n = extentOf(inputs.Y, 0);
  shape.T = extentOf(inputs.Y, 1);
  shape.k = extentOf(inputs.b0, 0);
  const int32_T n = shape.n, k = shape.k, T = shape.T;

  const int32_T regressors[3] = {n, k, T};
  checkSizeEqND(inputs.X->size, regressors, kXShape, frame);
  // Any third extent other than 1 counts as an attempt at one matrix per date. With T = 8, a Sigma
  // of n x n x 5 is therefore compared with n x n x 8 and fails. With T = 1 the two forms
  // coincide, and the single-matrix form is used.
  shape.perDateSigma = T > 1 && extentOf(inputs.Sigma, 2) != 1;
  const int32_T covariances[3] = {n, n, shape.perDateSigma ? T : 1};
  checkSizeEqND(inputs.Sigma->size, covariances, kSigmaShape, frame);
  const int32_T square[2] = {k, k};
  checkSizeEqND(inputs.Q->size, square, kQShape, frame);
  checkSizeEqND(inputs.P0->size, square, kP0Shape, frame);
  // The third extent, 1, matters only when slices are not allowed; kZSliceShape covers the first
  // two.
  const int32_T normals[3] = {k, T, 1};
  if (slicesAllowed) {
    checkSizeEqND(inputs.Z->size, normals, kZSliceShape, frame);
    // Needs its own test: a Z with no slices has no elements, so the finiteness scan below would
    // accept it.
    if (extentOf(inputs.Z, 2) == 0) raiseIdentifiedError(frame, &kZSlices, kNoSliceMessage, 0);
  } else {
    checkSizeEqND(inputs.Z->size, normals, kZShape, frame);
  }
  shape.slices = extentOf(inputs.Z, 2);

  // Y is the one argument scanned with NaN allowed, since NaN marks a missing observation.
  checkFinite(frame, inputs.Y, kYFinite, true);
  checkFinite(frame, inputs.X, kXFinite, false);
  checkFinite(frame, inputs.Sigma, kSigmaFinite, false);
  checkFinite(frame, inputs.Q, kQFinite, false);
  checkFinite(frame, inputs.b0, kB0Finite, false);
  checkFinite(frame, inputs.P0, kP0Finite, false);
  checkFinite(frame, inputs.Z, kZFinite, false);
  return shape;
}

// Relies on the extents checked by readPathShape, because the matrices are addressed here through
// raw pointers. Sigma is tested before Q and P0, so it is the one reported when several are bad.
void checkCovariances(const CallFrame* frame, const PathInputs& inputs, const PathShape& shape,
                      real_T* scratch) {
  const int32_T n = shape.n;
  if (shape.perDateSigma) {
    for (int32_T t = 0; t < shape.T; ++t) {
      // Each date's matrix takes n * n consecutive elements: with n = 3, t = 2 starts at element
      // 18 and is reported as date 3. The cast keeps the offset in 64 bits.
      checkCovariance(frame, inputs.Sigma->data + int64_t(n) * n * t, n, t + 1,
                      kDateSigmaSymmetric, kDateSigmaDefinite, scratch);
    }
  } else {
    checkCovariance(frame, inputs.Sigma->data, n, 0, kSigmaSymmetric, kSigmaDefinite, scratch);
  }
  // Q and P0 have order k rather than n, and each factorisation overwrites the last in scratch,
  // which is why it must fit the larger of the two orders.
  checkCovariance(frame, inputs.Q->data, shape.k, 0, kQSymmetric, kQDefinite, scratch);
  checkCovariance(frame, inputs.P0->data, shape.k, 0, kP0Symmetric, kP0Definite, scratch);
}
