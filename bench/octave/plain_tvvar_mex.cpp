// The time-varying VAR jobs by the obvious plain loops, without a single
// check: plain_tvvar_mex(A, p, H) gives tvvar_irf_mex's responses without
// S, plain_tvvar_mex(A, p, c, Ylast, U) tvvar_forecast_mex's path with an
// intercept. The whole-call benchmark times them as the ceiling of what
// any module doing the products can gain over the interpreted code.
#include "mex.h"

namespace {

void responses(mxArray* plhs[], const mxArray* prhs[]) {
  const double* A = mxGetPr(prhs[0]);
  const mwSize n = mxGetM(prhs[0]);
  const mwSize p = mwSize(mxGetScalar(prhs[1]));
  const mwSize H = mwSize(mxGetScalar(prhs[2]));
  const mwSize T = mxGetNumberOfElements(prhs[0]) / (n * n * p);
  const mwSize extents[4] = {n, n, H + 1, T};
  plhs[0] = mxCreateNumericArray(4, extents, mxDOUBLE_CLASS, mxREAL);
  double* Phi = mxGetPr(plhs[0]);
  const mwSize block = n * n;
  for (mwSize t = 0; t < T; ++t) {
    const double* a = A + block * p * t;
    double* psi = Phi + block * (H + 1) * t;
    for (mwSize k = 0; k < n; ++k) psi[k * (n + 1)] = 1.0;
    for (mwSize h = 1; h <= H; ++h) {
      const mwSize lags = h < p ? h : p;
      for (mwSize c = 0; c < n; ++c) {
        for (mwSize r = 0; r < n; ++r) {
          double sum = 0.0;
          for (mwSize j = 0; j < lags; ++j) {
            const double* earlier = psi + block * (h - 1 - j) + n * c;
            for (mwSize k = 0; k < n; ++k) sum += a[r + n * (j * n + k)] * earlier[k];
          }
          psi[block * h + r + n * c] = sum;
        }
      }
    }
  }
}

void path(mxArray* plhs[], const mxArray* prhs[]) {
  const double* A = mxGetPr(prhs[0]);
  const mwSize n = mxGetM(prhs[0]);
  const mwSize p = mwSize(mxGetScalar(prhs[1]));
  const double* c = mxGetPr(prhs[2]);
  const double* Ylast = mxGetPr(prhs[3]);
  const double* U = mxGetPr(prhs[4]);
  const mwSize H = mxGetN(prhs[4]);
  plhs[0] = mxCreateDoubleMatrix(n, H, mxREAL);
  double* Y = mxGetPr(plhs[0]);
  for (mwSize h = 0; h < H; ++h) {
    const double* a = A + n * n * p * h;
    for (mwSize r = 0; r < n; ++r) {
      double sum = c[n * h + r];
      for (mwSize j = 1; j <= p; ++j) {
        const double* lagged = h >= j ? Y + n * (h - j) : Ylast + n * (p + h - j);
        for (mwSize k = 0; k < n; ++k) sum += a[r + n * ((j - 1) * n + k)] * lagged[k];
      }
      Y[n * h + r] = sum + U[n * h + r];
    }
  }
}

}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  (void)nlhs;
  if (nrhs == 3) {
    responses(plhs, prhs);
  } else {
    path(plhs, prhs);
  }
}
