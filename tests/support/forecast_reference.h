// The forecast path of vendrik and vendrikn written plainly from its
// formulas, on inputs that pass every check: per step the weight recursion
// with its stop rule (mean absolute value of the last 16 weights below
// 1e-10), the shock sum and the lagged-value sum, every product and sum in
// the kernels' order. Kernel tests compare the kernels with it bit for bit;
// the benchmarks time it as the plain loop the kernels are measured against.
#pragma once

#include <cmath>
#include <vector>

namespace testing_support {

struct ForecastInputs {
  int h;                        // horizon
  std::vector<double> postphi;  // h x na, column-major
  std::vector<double> postfhi;  // h x nf, column-major
  std::vector<double> eplus;    // ne shocks
  std::vector<double> ystar;    // T observations
};

// `weightCount` is the number of weights after the unit one: ne for
// vendrik, T for vendrikn. Like the kernels, it obtains its storage anew
// at every call.
inline std::vector<double> referenceForecastPath(const ForecastInputs& in, int weightCount) {
  const int h = in.h;
  const int T = int(in.ystar.size());
  const int ne = int(in.eplus.size());
  const int na = h > 0 ? int(in.postphi.size()) / h : 0;
  const int nf = h > 0 ? int(in.postfhi.size()) / h : 0;
  std::vector<double> path(size_t(nf + h), 0.0);
  for (int m = 0; m < nf; ++m) path[m] = in.ystar[T - nf + m];
  std::vector<double> beta;
  for (int s = 1; s <= h; ++s) {
    // phi[h * (m - 1)] = postphi(s, m), and fhi likewise.
    const double* phi = in.postphi.data() + (s - 1);
    const double* fhi = nf > 0 ? in.postfhi.data() + (s - 1) : nullptr;
    // beta(na) = 1 after na - 1 zeros; beta(na + i) = psi_i.
    beta.assign(size_t(T + na), 0.0);
    beta[na - 1] = 1.0;
    const int last = weightCount + na;
    int j = na;
    double tail = 1.0;
    do {
      ++j;
      double total = phi[0] * beta[j - 2];
      for (int m = 2; m <= na; ++m) total += phi[size_t(h) * (m - 1)] * beta[j - m - 1];
      beta[j - 1] = total;
      if (j > 15) {
        double absolute = std::fabs(beta[j - 1]);
        for (int q = 1; q < 16; ++q) absolute += std::fabs(beta[j - 1 - q]);
        tail = absolute / 16.0;
      }
    } while (!(tail < 1e-10 || j == last));
    const double* psi = &beta[na - 1];
    const int t = nf + s;
    double shocks = 0.0;
    const int shockCount = ne + 1 - s;
    if (shockCount > 0) {
      shocks = psi[0] * in.eplus[s - 1];
      for (int k = 1; k < shockCount; ++k) shocks += psi[k] * in.eplus[s - 1 + k];
    }
    double lagged = 0.0;
    if (nf > 0) {
      lagged = path[t - 2] * fhi[0];
      for (int m = 2; m <= nf; ++m) lagged += path[t - m - 1] * fhi[size_t(h) * (m - 1)];
    }
    path[t - 1] = shocks + lagged;
  }
  return std::vector<double>(path.begin() + nf, path.end());
}

}  // namespace testing_support
