// tvp_draw_path: the argument checks, the filter and the backward factors
// once, then the path from one slice of Z after another until the
// truncation keeps one.
//
// Arguments: Y, X, Sigma, Q, b0, P0, Z (read only), p and bound. Results:
// B, loglik, accepted and tries. Failures: "tvp:InvalidLagOrder" unless p
// is a whole number >= 0, "tvp:InvalidBound" unless bound is finite and
// positive (read only when p >= 1), "tvp:InvalidLayout" when k is not
// n (1 + n p), the checks of statespace/path_inputs.h, and
// "tvp:IndefiniteCovariance" naming the date where rounding left a
// covariance of the filter or the backward factors not positive
// (semi)definite; the run-time's growth errors.
#include "statespace/tvp_draw_path.h"

#include "runtime/checks/checks.h"
#include "runtime/errors/errors.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/errors/site_records.h"
#include "runtime/math/scalar_math.h"
#include "runtime/storage/heap_reference_stack.h"
#include "statespace/path_inputs.h"
#include "statespace/stable_path.h"
#include "statespace/state_space.h"

namespace {

// The site records below are built from this pair: error() makes the records that a failing check
// points to, call() those that name a call made from here. The function name shows up in the
// message's site line, which tests/gateway/error_words_test.cpp compares.
constexpr SiteSource kDraw{"tvp_draw_path", "statespace/tvp_draw_path.cpp"};

// p, bound and the VAR form's k.
constexpr ErrorSiteInfo kLagOrder = kDraw.error(__LINE__, 3);
// __LINE__ makes the declaration's own position part of the reported site, and 3 is its column.
// Moving these declarations changes the text of the error, so the sites expected in
// error_words_test.cpp have to move with them.
constexpr ErrorSiteInfo kBoundValue = kDraw.error(__LINE__, 3);
constexpr ErrorSiteInfo kVarLayout = kDraw.error(__LINE__, 3);
// The work array and the path.
constexpr ErrorSiteInfo kWorkCreation = kDraw.error(__LINE__, 3);
constexpr ErrorSiteInfo kWorkGrowth = kDraw.error(__LINE__, 3);
constexpr ErrorSiteInfo kPathGrowth = kDraw.error(__LINE__, 3);
// The faults of the filter and the backward factors.
constexpr ErrorSiteInfo kPredictionFault = kDraw.error(__LINE__, 3);
constexpr ErrorSiteInfo kPredictedStateFault = kDraw.error(__LINE__, 3);
constexpr ErrorSiteInfo kConditionalFault = kDraw.error(__LINE__, 3);

// Each entry is tied to its site by address, not by position. Names in braces are filled from the
// call's values: {p} with p = 1.5 reads "1.5", and {k|row} with k = 1 reads "1 row". {value} is
// the number handed over when the error is raised, here the date.
constexpr SiteWords kTvpDrawPathSentences[] = {
    {&kLagOrder,
     "p = {p} must be a whole number of at least 0: the lag order of the VAR whose "
     "coefficients B holds (0, like leaving p out, draws without the stability truncation)."},
    {&kBoundValue,
     "bound = {bound} must be a finite positive number: a path is kept when every date's "
     "companion matrix has every eigenvalue of modulus below bound."},
    {&kVarLayout,
     "b0 has {k|row}, but a VAR with n = size(Y, 1) = {n} variables and p = {p} lags has k = "
     "n*(1 + n*p) = {n(1+np)} coefficients per date, equation by equation [c_i, row i of "
     "A_1, ..., row i of A_p]."},
    {&kWorkCreation, kAllocatesOnly},
    {&kWorkGrowth, kAllocatesOnly},
    {&kPathGrowth, kAllocatesOnly},
    {&kPredictionFault,
     "At date {value} the covariance of the prediction errors, X_t P_{t|t-1} X_t' + Sigma_t "
     "over the observed rows, is not positive definite after rounding: the inputs are too "
     "ill-conditioned for the filter."},
    {&kPredictedStateFault,
     "At date {value} the predicted covariance P_t + Q is not positive definite after "
     "rounding: the inputs are too ill-conditioned for the backward draw."},
    {&kConditionalFault,
     "At date {value} the covariance of beta_t given beta_{t+1}, P_t - G_t P_t, is "
     "indefinite beyond rounding: the inputs are too ill-conditioned for the backward draw."},
};
constexpr SiteWordsTable kTvpDrawPathWords = wordsTable(kTvpDrawPathSentences);
const SiteWordsTable* const kTables[] = {&kTvpDrawPathWords, &kPathInputsWords};

constexpr IdentifiedMessage kLagOrderMessage = {"tvp:InvalidLagOrder",
                                                "The lag order p must be a whole number >= 0."};
constexpr IdentifiedMessage kBoundMessage = {"tvp:InvalidBound",
                                             "The bound must be a finite number above 0."};
constexpr IdentifiedMessage kLayoutMessage = {
    "tvp:InvalidLayout", "The VAR form needs k = n*(1 + n*p) coefficients per date."};
constexpr IdentifiedMessage kIndefiniteMessage = {
    "tvp:IndefiniteCovariance",
    "A covariance of the filter or the backward draw is not positive definite after "
    "rounding."};

// Ends the call with the fault's error; date (from 1) is its value.
[[noreturn]] void raiseFault(const CallFrame* frame, StateSpaceStatus status) {
  // Whatever is neither of the two named faults falls to the conditional covariance, None
  // included, so callers test for None first.
  const ErrorSiteInfo* site = status.fault == StateSpaceFault::PredictionCovariance
                                  ? &kPredictionFault
                                  : status.fault == StateSpaceFault::PredictedStateCovariance
                                        ? &kPredictedStateFault
                                        : &kConditionalFault;
  raiseIdentifiedValueError(frame, site, kIndefiniteMessage, real_T(status.date));
}

// The model borrows the inputs' storage through pointers. Strides count elements and are computed
// in 64 bits through n: with n = 2 and k = 6, X moves on by 12 per date and Sigma by 4, or by 0
// when one n x n matrix serves every date.
StateSpaceModel modelOf(const PathInputs& inputs, const PathShape& shape) {
  const int64_t n = shape.n;
  return StateSpaceModel{shape.n,        shape.k,           shape.T,
                         inputs.Y->data, inputs.X->data,    n * shape.k,
                         inputs.Sigma->data, shape.perDateSigma ? n * n : 0, false,
                         inputs.Q->data, inputs.b0->data,   inputs.P0->data};
}

}  // namespace

// Scalars are checked before shapes, shapes before the work array is sized from them, covariances
// before the filter uses them. The filter and the backward factors do not depend on Z, so a
// further slice costs one samplePath and one stability test.
void tvp_draw_path(const CallFrame* frame, const emxDynArray_real_T* Y,
                   const emxDynArray_real_T* X, const emxDynArray_real_T* Sigma,
                   const emxDynArray_real_T* Q, const emxDynArray_real_T* b0,
                   const emxDynArray_real_T* P0, const emxDynArray_real_T* Z, real_T p,
                   real_T bound, emxDynArray_real_T* B, real_T* loglik, real_T* accepted,
                   real_T* tries) {
  emlrtHeapReferenceStackEnterFcnR2012b(frame);
  const PathInputs inputs{Y, X, Sigma, Q, b0, P0, Z};
  CallWords words{moduleWords(kTables), {}};
  // named is the next free slot after those pathCallValues filled; later values go in through it
  // so that none is overwritten.
  int named = pathCallValues(inputs, words.values);
  words.values[named++] = {"p", p};
  words.values[named++] = {"bound", bound};
  // Opened before the first check so that a failure's sentence can quote the arguments. It still
  // sees values added afterwards, such as n(1+np) below.
  const CallWordsScope described(frame, words);

  // The negated comparison also refuses NaN, for which p >= 0.0 is false. The conversion to
  // int32_T below relies on this check.
  if (!(p >= 0.0) || !isInt32Whole(p)) {
    raiseIdentifiedError(frame, &kLagOrder, kLagOrderMessage, 0);
  }
  const int32_T lags = int32_T(p);
  const bool truncated = lags >= 1;
  // NaN fails bound > 0.0 and infinity needs its own test. With p = 0 the bound is not looked at.
  if (truncated && (!(bound > 0.0) || muDoubleScalarIsInf(bound))) {
    raiseIdentifiedError(frame, &kBoundValue, kBoundMessage, 0);
  }
  // Each call site record names the next line, which makes the frame of
  // its call.
  static constexpr CallSiteInfo kShapeCall = kDraw.call(__LINE__ + 1);
  const CallFrame shapeFrame = nestedFrame(frame, &kShapeCall);
  const PathShape shape = readPathShape(&shapeFrame, inputs, truncated);
  if (truncated) {
    // Computed in double, where the product cannot wrap as it could in 32 bits. For n = 2 and p =
    // 1 it is 2 * (1 + 2) = 6.
    const real_T required = real_T(shape.n) * (1.0 + real_T(shape.n) * p);
    // Stored before the comparison because the layout sentence quotes it.
    words.values[named++] = {"n(1+np)", required};
    if (real_T(shape.k) != required) {
      raiseIdentifiedError(frame, &kVarLayout, kLayoutMessage, 0);
    }
  }

  emxDynArray_real_T* work = nullptr;
  emxInit_real_T(frame, &work, 1, &kWorkCreation, true);
  const int64_t pathLength = pathWorkLength(shape.n, shape.k, shape.T);
  const int64_t stableLength = truncated ? stablePathWorkLength(shape.n, lags, shape.T) : 0;
  // A negative pathLength is no usable length, so twice the largest extent takes its place and
  // checkExtent refuses it. The conversion to int32_T below depends on that check.
  const real_T length = pathLength < 0 ? 2.0 * kLargestExtent : real_T(pathLength + stableLength);
  checkExtent(length, kWorkGrowth, frame, "work length");
  resize1D(frame, work, int32_T(length), &kWorkGrowth);
  resize2D(frame, B, shape.k, shape.T, &kPathGrowth, "B");

  static constexpr CallSiteInfo kCovariancesCall = kDraw.call(__LINE__ + 1);
  const CallFrame covariancesFrame = nestedFrame(frame, &kCovariancesCall);
  // The steps point into work, so they are opened after its resize, which may move the storage.
  const PathWork steps = openPathWork(work->data, shape.k, shape.T);
  checkCovariances(&covariancesFrame, inputs, shape, steps.scratch);
  pollInterrupt(frame);

  *loglik = 0.0;
  *accepted = 1.0;
  *tries = 1.0;
  // With no dates there is nothing to filter or draw: B is k x 0 and the three results keep the
  // values just set.
  if (shape.T > 0) {
    const StateSpaceModel model = modelOf(inputs, shape);
    StateSpaceStatus status = filterStates(model, steps, loglik);
    if (status.fault != StateSpaceFault::None) raiseFault(frame, status);
    pollInterrupt(frame);
    // Needs what filterStates left in steps, and must itself come before the first samplePath.
    status = smoothingFactors(model, steps);
    if (status.fault != StateSpaceFault::None) raiseFault(frame, status);
    pollInterrupt(frame);

    // Taken in 64 bits, as are the offsets made from it: with k = 6 and T = 100, slice r = 2
    // starts at element 1200 of Z.
    const int64_t sliceLength = int64_t(shape.k) * shape.T;
    // The stability test works behind the path's part of the array, clear of the factors that the
    // next slice still needs.
    real_T* stableWork = work->data + pathLength;
    for (int32_T r = 0; r < shape.slices; ++r) {
      samplePath(model, steps, Z->data + sliceLength * r, B->data);
      *tries = real_T(r + 1);
      *accepted = !truncated || pathIsStable(B->data, shape.n, lags, shape.T, bound, stableWork)
                      ? 1.0
                      : 0.0;
      // The comparison is exact, since only 1.0 or 0.0 is assigned. A path kept at r = 2 leaves
      // tries = 3.
      if (*accepted == 1.0) break;
      pollInterrupt(frame);
    }
  }

  emxFree_real_T(&work);
  emlrtHeapReferenceStackLeaveFcnR2012b(frame);
}
