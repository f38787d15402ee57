// tvp_draw_path: a draw of the coefficient path beta_1 .. beta_T of
//
//   y_t = X_t beta_t + e_t,       e_t ~ N(0, Sigma_t),   t = 1 .. T
//   beta_t = beta_{t-1} + u_t,    u_t ~ N(0, Q),         beta_0 ~ N(b0, P0)
//
// from its conditional posterior, by forward filtering and backward
// sampling (statespace/state_space.h), with the caller's standard normals.
//
// Y n x T (NaN: not observed), X n x k x T, Sigma n x n or n x n x T, Q
// k x k, b0 k x 1, P0 k x k, Z k x T. B is resized to k x T; *loglik is
// log p(Y | Sigma, Q, b0, P0) by the prediction-error decomposition.
//
// p = 0 draws once: *accepted = 1, *tries = 1. p >= 1 is the VAR form: k =
// n (1 + n p), column t of B equation by equation [c_i, row i of A_1 ..
// A_p]; Z is k x T x R and the path is drawn with Z(:, :, 1), Z(:, :, 2),
// ... (the filter runs once) until one whose every date's companion
// matrix has spectral radius below `bound`: *accepted = 1 then, else 0
// with B the last slice's draw; *tries the slices drawn. Failures end the
// call with a RuntimeError.
#pragma once

#include "runtime/storage/dyn_array.h"
#include "runtime/export.h"

extern "C" RT_EXPORT void tvp_draw_path(const CallFrame* frame, const emxDynArray_real_T* Y,
                                        const emxDynArray_real_T* X,
                                        const emxDynArray_real_T* Sigma,
                                        const emxDynArray_real_T* Q,
                                        const emxDynArray_real_T* b0,
                                        const emxDynArray_real_T* P0,
                                        const emxDynArray_real_T* Z, real_T p, real_T bound,
                                        emxDynArray_real_T* B, real_T* loglik,
                                        real_T* accepted, real_T* tries);
