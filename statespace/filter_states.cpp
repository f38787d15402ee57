// filterStates: the forward filter over the observed rows of each date.
//
// At date t, with a = m_{t-1} and R = P_{t-1} + Q, and the observed rows
// gathered (y_o, X_o, Sigma_o):
//   M = R X_o',  F = X_o M + Sigma_o = C C',  v = y_o - X_o a,
//   W = M C'^-1, u = C^-1 v,
//   m_t = a + W u,  P_t = R - W W'  (the lower triangle, column by column,
//                   then mirrored),
//   loglik += -(n_o log(2 pi) + 2 sum log C_rr + u'u) / 2.
// W W' = M F^-1 M', so P_t is the update in symmetric form and no inverse
// is formed.
#include "statespace/state_space.h"

#include "runtime/math/scalar_math.h"
#include "statespace/column_updates.h"
#include "statespace/lower_cholesky.h"
#include "statespace/portable_log.h"

namespace {

constexpr real_T kLogTwoPi = 1.8378770664093454836;

// One date's observed rows, gathered from the model's arrays.
struct ObservedRows {
  int32_T count;
  real_T* y;      // count
  real_T* rows;   // count: the row of each, as a number
  real_T* Xt;     // k x count: X_o'
  real_T* Sigma;  // count x count (lower triangle)
};

void gatherObserved(const StateSpaceModel& model, int32_T t, ObservedRows& observed) {
  const int32_T n = model.n;
  const int32_T k = model.k;
  const real_T* y = model.Y + int64_t(n) * t;
  const real_T* X = model.X + model.xStride * t;
  const real_T* Sigma = model.Sigma + model.sigmaStride * t;
  int32_T count = 0;
  for (int32_T r = 0; r < n; ++r) {
    if (muDoubleScalarIsNaN(y[r])) continue;
    observed.y[count] = y[r];
    observed.rows[count] = real_T(r);
    real_T* row = observed.Xt + int64_t(k) * count;
    for (int32_T j = 0; j < k; ++j) row[j] = X[r + int64_t(n) * j];
    ++count;
  }
  observed.count = count;
  for (int32_T s = 0; s < count; ++s) {
    const int32_T column = int32_T(observed.rows[s]);
    real_T* target = observed.Sigma + int64_t(count) * s;
    for (int32_T r = s; r < count; ++r) {
      const int32_T row = int32_T(observed.rows[r]);
      if (model.sigmaDiagonal) {
        target[r] = r == s ? Sigma[row] : 0.0;
      } else {
        target[r] = Sigma[row + int64_t(n) * column];
      }
    }
  }
}

// R = previous + Q from the lower triangles, stored whole.
void predictCovariance(const real_T* previous, const real_T* Q, int32_T k, real_T* R) {
  for (int32_T j = 0; j < k; ++j) {
    for (int32_T i = j; i < k; ++i) {
      const real_T value = previous[i + int64_t(k) * j] + Q[i + int64_t(k) * j];
      R[i + int64_t(k) * j] = value;
      R[j + int64_t(k) * i] = value;
    }
  }
}

// The update of one date with observed rows; false when F is not
// positive definite.
bool updateDate(const ObservedRows& observed, int32_T k, const real_T* a, real_T* R,
                real_T* scratch, real_T* m, real_T* loglik) {
  const int32_T count = observed.count;
  real_T* M = scratch;                    // k x count
  real_T* F = M + int64_t(k) * count;     // count x count
  real_T* W = F + int64_t(count) * count;  // k x count
  real_T* u = W + int64_t(k) * count;     // count

  for (int32_T r = 0; r < count; ++r) {
    const real_T* x = observed.Xt + int64_t(k) * r;
    real_T* target = M + int64_t(k) * r;
    for (int32_T i = 0; i < k; ++i) target[i] = 0.0;
    addColumns(target, 0, k, R, k, x, 1, k);
    real_T fitted = 0.0;
    for (int32_T j = 0; j < k; ++j) fitted += x[j] * a[j];
    u[r] = observed.y[r] - fitted;
  }
  for (int32_T s = 0; s < count; ++s) {
    const real_T* column = M + int64_t(k) * s;
    for (int32_T r = s; r < count; ++r) {
      const real_T* x = observed.Xt + int64_t(k) * r;
      real_T sum = 0.0;
      for (int32_T i = 0; i < k; ++i) sum += x[i] * column[i];
      F[r + int64_t(count) * s] = sum + observed.Sigma[r + int64_t(count) * s];
    }
  }
  if (lowerCholesky(F, count, 0.0, F) >= 0) return false;

  solveRightTransposed(F, count, M, k, W);
  solveLower(F, count, u);

  real_T squares = 0.0;
  real_T logPivots = 0.0;
  for (int32_T r = 0; r < count; ++r) {
    squares += u[r] * u[r];
    logPivots += portableLog(F[r + int64_t(count) * r]);
  }
  *loglik += -0.5 * (real_T(count) * kLogTwoPi + 2.0 * logPivots + squares);

  for (int32_T i = 0; i < k; ++i) m[i] = a[i];
  addColumns(m, 0, k, W, k, u, 1, count);
  for (int32_T j = 0; j < k; ++j) {
    real_T* target = R + int64_t(k) * j;
    subtractColumns(target, j, k, W, k, W + j, k, count);
    for (int32_T i = j + 1; i < k; ++i) R[j + int64_t(k) * i] = target[i];
  }
  return true;
}

}  // namespace

StateSpaceStatus filterStates(const StateSpaceModel& model, const PathWork& work,
                              real_T* loglik) {
  const int32_T n = model.n;
  const int32_T k = model.k;
  const int64_t square = int64_t(k) * k;
  ObservedRows observed{};
  observed.y = work.scratch;
  observed.rows = observed.y + n;
  observed.Xt = observed.rows + n;
  observed.Sigma = observed.Xt + int64_t(k) * n;
  real_T* updateScratch = observed.Sigma + int64_t(n) * n;

  *loglik = 0.0;
  for (int32_T t = 0; t < model.T; ++t) {
    const real_T* a = t == 0 ? model.b0 : work.means + int64_t(k) * (t - 1);
    const real_T* previous = t == 0 ? model.P0 : work.factors + square * (t - 1);
    real_T* m = work.means + int64_t(k) * t;
    real_T* P = work.factors + square * t;
    predictCovariance(previous, model.Q, k, P);
    gatherObserved(model, t, observed);
    if (observed.count == 0) {
      for (int32_T i = 0; i < k; ++i) m[i] = a[i];
      continue;
    }
    if (!updateDate(observed, k, a, P, updateScratch, m, loglik)) {
      return {StateSpaceFault::PredictionCovariance, t + 1};
    }
  }
  return {StateSpaceFault::None, 0};
}
