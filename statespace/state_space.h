// The draw of a state path in the Gaussian linear state-space model
//
//   y_t = X_t beta_t + e_t,       e_t ~ N(0, Sigma_t),   t = 1 .. T
//   beta_t = beta_{t-1} + u_t,    u_t ~ N(0, Q),         beta_0 ~ N(b0, P0)
//
// by forward filtering and backward sampling, for the kernels of the
// sampler's modules. The routines below work on contiguous column-major
// arrays the caller owns: no allocation, no call frame, no exception, a
// fixed order of operations and no BLAS, so the same inputs give the same
// bits on every platform built without contraction. They assume what the
// calling kernel has checked: finite entries (NaN in Y only), symmetric
// positive definite Sigma_t, Q and P0, of which they read the lower
// triangles.
//
// The steps, with P_{t|t-1} = P_{t-1} + Q:
//   filterStates      m_t, P_t from m_0 = b0, P_0 = P0 and the log-likelihood
//                     log p(Y | Sigma, Q, b0, P0) by the prediction-error
//                     decomposition; the rows of y_t that are NaN are skipped
//                     (rows of X_t, rows and columns of Sigma_t), and a date
//                     with no row observed only predicts;
//   smoothingFactors  for t = T-1 .. 1 the gain G_t = P_t (P_t + Q)^-1 and a
//                     lower factor L_t of P_t - G_t P_t; L_T of P_T;
//   samplePath        beta_T = m_T + L_T z_T and, for t = T-1 .. 1,
//                     beta_t = m_t + G_t (beta_{t+1} - m_t) + L_t z_t.
// smoothingFactors depends on the filter only, so a caller that draws several
// paths from one filter (a truncated prior) runs it once and samplePath once
// per path. drawStatePath runs the three.
#pragma once

#include <cstdint>

#include "runtime/types.h"

struct StateSpaceModel {
  int32_T n;  // observations per date (rows of Y)
  int32_T k;  // states (rows of beta)
  int32_T T;  // dates, at least 1
  // n x T; a NaN is an observation not made.
  const real_T* Y;
  // Date t's n x k X_t starts at X + t * xStride (t from 0); xStride = 0
  // uses one X for every date (X_t = I_n for a model of volatilities).
  const real_T* X;
  int64_t xStride;
  // Date t's Sigma_t starts at Sigma + t * sigmaStride (0: one for every
  // date): an n x n matrix, or with sigmaDiagonal its n diagonal entries.
  const real_T* Sigma;
  int64_t sigmaStride;
  bool sigmaDiagonal;
  const real_T* Q;   // k x k
  const real_T* b0;  // k
  const real_T* P0;  // k x k
};

// Where a step met a matrix that rounding has left not positive
// (semi)definite although the model's exact one is; `date` counts from 1.
enum class StateSpaceFault {
  None,
  // F_t = X_t P_{t|t-1} X_t' + Sigma_t of the observed rows.
  PredictionCovariance,
  // P_t + Q, whose factor gives G_t.
  PredictedStateCovariance,
  // P_t - G_t P_t (or P_T), beyond the rounding the factor forgives.
  ConditionalCovariance,
};

struct StateSpaceStatus {
  StateSpaceFault fault;
  int32_T date;
};

// The caller's arrays the steps read and write, carved from one block of
// pathWorkLength(n, k, T) doubles by openPathWork.
struct PathWork {
  real_T* means;    // k x T: m_t
  real_T* factors;  // k x k x T: P_t after the filter, L_t after smoothingFactors
  real_T* gains;    // k x k x T: G_t (the last one unused)
  real_T* scratch;  // per-date scratch of the steps
};

// Doubles the block holds: k T + 2 k^2 T + the scratch, which grows with
// n k, n^2 and k^2 only. -1 when the count passes int64_t.
int64_t pathWorkLength(int32_T n, int32_T k, int32_T T);
PathWork openPathWork(real_T* block, int32_T k, int32_T T);

// The forward filter: fills work.means and work.factors with m_t and P_t
// and *loglik with the log-likelihood.
StateSpaceStatus filterStates(const StateSpaceModel& model, const PathWork& work,
                              real_T* loglik);

// The backward factors from the filter's results: work.gains and
// work.factors (P_t replaced by L_t).
//
// The lower factor of a conditional covariance is a Cholesky factorisation
// that forgives rounding: a pivot at or below a tolerance of 64 k eps
// times the largest diagonal entry of P_{t|t-1} (the size of the rounding
// in P_t = P_{t|t-1} - K_t X_t P_{t|t-1}) counts as zero and its column of
// L is zero (the exact covariance is positive semidefinite: that direction
// has no variance left); only a pivot below minus the tolerance is a fault.
StateSpaceStatus smoothingFactors(const StateSpaceModel& model, const PathWork& work);

// One path B (k x T) from the factors and the standard normals Z (k x T).
void samplePath(const StateSpaceModel& model, const PathWork& work, const real_T* Z,
                real_T* B);

// filterStates, smoothingFactors and samplePath in turn; stops at the first
// fault.
StateSpaceStatus drawStatePath(const StateSpaceModel& model, const PathWork& work,
                               const real_T* Z, real_T* B, real_T* loglik);
