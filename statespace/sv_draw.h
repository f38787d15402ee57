// sv_draw: one Gibbs step for the log-volatilities h (n x T) of n series
// whose residuals E (n x T) have variances exp(h_it), with
//   h_t = h_{t-1} + eta_t,  eta_t ~ N(0, W),  h_0 ~ N(h0, V0).
//
// y*_it = log(E_it^2 + offset) is h_it plus a log chi-square(1) error,
// taken as a normal mixture (mixture_tables.h; `components` 10 or 7).
//  1. The indicators, given the current h: component j has probability
//     proportional to q_j N(y*_it - h_it; m_j, v2_j); s_it is the first j
//     whose cumulative normalised probability, in the table's order, is at
//     least U_it.
//  2. The path, given the indicators: forward filtering and backward
//     sampling (statespace/state_space.h) with X_t = I_n,
//     Sigma_t = diag(v2_{s_t}), observations y*_t - m_{s_t}, Q = W,
//     b0 = h0, P0 = V0 and the standard normals Z (n x T).
// `offset` and `components` are empty (0.001 and 10) or scalars; h0 is n x 1,
// W and V0 n x n; U (uniforms) and Z are n x T. `hDraw` and `s` are
// resized to n x T, s holding the indicators 1 .. components. Failures end
// the call with a RuntimeError.
#pragma once

#include "runtime/export.h"
#include "runtime/storage/dyn_array.h"

extern "C" RT_EXPORT void sv_draw(const CallFrame* frame, const emxDynArray_real_T* E,
                                  const emxDynArray_real_T* h, const emxDynArray_real_T* W,
                                  const emxDynArray_real_T* h0, const emxDynArray_real_T* V0,
                                  const emxDynArray_real_T* U, const emxDynArray_real_T* Z,
                                  const emxDynArray_real_T* offset,
                                  const emxDynArray_real_T* components,
                                  emxDynArray_real_T* hDraw, emxDynArray_real_T* s);
