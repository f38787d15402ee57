// smoothingFactors: for each date the gain and the lower factor of the
// conditional covariance of beta_t given beta_{t+1} and y_1 .. y_t.
//
// For t < T, with R = P_t + Q = C C' and U = P_t C'^-1 (so U U' =
// P_t R^-1 P_t):
//   G_t = U C^-1 = P_t (P_t + Q)^-1,
//   P_t - G_t P_t = P_t - U U'  (the lower triangle, mirrored),
// so neither R^-1 nor a product of three matrices is formed, and every
// inner loop runs down a contiguous column. The result is positive
// semidefinite exactly; its factor forgives rounding (see state_space.h).
// At T the factor is that of P_T. Dates run backwards, so P_{t-1}, which
// sets date t's tolerance, is still whole when t is done.
#include "statespace/state_space.h"

#include "statespace/column_updates.h"
#include "statespace/lower_cholesky.h"

namespace {

// The largest diagonal entry of P_{t|t-1} = previous + Q: P_t is R - W W'
// with R = P_{t|t-1}, so its rounding, and that of what is computed from
// it, is of that size.
real_T largestPredictedVariance(const real_T* previous, const real_T* Q, int32_T k) {
  real_T largest = 0.0;
  for (int32_T i = 0; i < k; ++i) {
    const real_T variance = previous[i + int64_t(k) * i] + Q[i + int64_t(k) * i];
    if (variance > largest) largest = variance;
  }
  return largest;
}

// The factor of the conditional covariance S (lower triangle read) of
// date t into L.
bool factorConditional(const StateSpaceModel& model, const PathWork& work, int32_T t,
                       const real_T* S, real_T* L) {
  const int32_T k = model.k;
  const real_T* previous = t == 0 ? model.P0 : work.factors + int64_t(k) * k * (t - 1);
  const real_T scale = largestPredictedVariance(previous, model.Q, k);
  return lowerCholesky(S, k, semidefiniteTolerance(scale, k), L) < 0;
}

// S = P - U U', the lower triangle, column by column.
void subtractOuterProduct(const real_T* P, const real_T* U, int32_T k, real_T* S) {
  for (int32_T j = 0; j < k; ++j) {
    real_T* target = S + int64_t(k) * j;
    const real_T* source = P + int64_t(k) * j;
    for (int32_T i = j; i < k; ++i) target[i] = source[i];
    subtractColumns(target, j, k, U, k, U + j, k, k);
  }
}

}  // namespace

StateSpaceStatus smoothingFactors(const StateSpaceModel& model, const PathWork& work) {
  const int32_T k = model.k;
  const int64_t square = int64_t(k) * k;
  real_T* C = work.scratch;
  real_T* U = C + square;
  real_T* S = U + square;

  const int32_T last = model.T - 1;
  real_T* finalP = work.factors + square * last;
  for (int64_t e = 0; e < square; ++e) S[e] = finalP[e];
  if (!factorConditional(model, work, last, S, finalP)) {
    return {StateSpaceFault::ConditionalCovariance, last + 1};
  }

  for (int32_T t = last - 1; t >= 0; --t) {
    real_T* P = work.factors + square * t;
    for (int32_T j = 0; j < k; ++j) {
      for (int32_T i = j; i < k; ++i) {
        C[i + int64_t(k) * j] = P[i + int64_t(k) * j] + model.Q[i + int64_t(k) * j];
      }
    }
    if (lowerCholesky(C, k, 0.0, C) >= 0) {
      return {StateSpaceFault::PredictedStateCovariance, t + 1};
    }
    solveRightTransposed(C, k, P, k, U);
    subtractOuterProduct(P, U, k, S);
    solveRight(C, k, U, k, work.gains + square * t);
    if (!factorConditional(model, work, t, S, P)) {
      return {StateSpaceFault::ConditionalCovariance, t + 1};
    }
  }
  return {StateSpaceFault::None, 0};
}
