// One lane of the batched double-shift QR iteration: the state of its
// period between two double-shift steps, and the scalar steps that run
// per lane (deflation, the eigenvalues of the blocks that split off, the
// choice of the next step's shifts). The steps are those of
// hessenbergEigenvalues, in its order, so that a lane computes exactly
// what the scalar routine computes for its period; the shifts, the step's
// starting row (step_start_lanes.h) and the bulge chase (chase_lanes.h)
// run in all lanes at once.
#pragma once

#include <cstdint>

#include "eigenvalues/hessenberg_qr_lanes/lane_layout.h"
#include "runtime/types.h"

struct LaneQrState {
  int32_T order;           // N = n * p
  int32_T ilo, ihi;        // the block left by the balancing
  int32_T i, l;            // the active block: rows l..i
  int64_t its;             // iterations for the eigenvalue at row i so far
  int64_t sinceDeflation;  // iterations since the last deflation
  int64_t iterationLimit;
  real_T smallNum;
  real_T shiftBlock[4];  // h11, h12, h21, h22 of the 2 x 2 matrix giving the next step's shifts
  real_T* wr;   // the period's eigenvalues, 0-based
  real_T* wi;
};

enum class LaneStep { kChase, kConverged, kFailed };

// The steps the scalar driver takes before its QR iteration, in its order:
// builds the companion matrix of the period `lags` (n x n*p) in `matrix`
// (column-major, leading dimension N) and takes the balancing's
// permutation (isolateEigenvalues), storing the eigenvalues it isolated in
// state.wr, state.wi and the block it leaves in state.ilo, state.ihi; the
// scaling of that block comes next (it leaves the isolated entries alone).
void isolateLanePeriod(const real_T* lags, int32_T n, int32_T p, real_T* matrix,
                       LaneQrState& state);

// After the reduction of that block to Hessenberg form (in `h`): clears the
// entries below the subdiagonal and sets up `state` for advanceLane with
// the given iteration limit (0: the scalar driver's,
// hessenbergIterationLimit). Returns false when no iteration is needed
// (every eigenvalue is in wr, wi).
bool setUpLaneIteration(const LaneEntries& h, int64_t iterationLimit, LaneQrState& state);

// All the steps, with the scalar scaling and reduction between them.
// `scratch` holds 2N doubles.
bool prepareLanePeriod(const real_T* lags, int32_T n, int32_T p, int64_t iterationLimit,
                       real_T* matrix, real_T* scratch, LaneQrState& state);
