// The draw of a coefficient path written as the obvious plain C loop: the
// operations of tvp_draw_path in the same order, without a check, a NaN
// test or a fault path, on a model with every observation made and one
// Sigma for all dates. The benchmark holds the module's kernel against it.
#pragma once

#include <cstdint>
#include <vector>

namespace bench {

struct PathModel {
  int n, k, T;
  std::vector<double> Y;      // n x T
  std::vector<double> X;      // n x k x T
  std::vector<double> Sigma;  // n x n
  std::vector<double> Q;      // k x k
  std::vector<double> b0;     // k
  std::vector<double> P0;     // k x k
};

// A TVP-VAR(p) in n variables as the demos build it: X_t = kron(I_n,
// [1, y_t-1', ..., y_t-p']) from a stable VAR's simulated series, slow
// drift (Q about 1e-5), a tight prior (P0 about 1e-3), all from a fixed seed.
PathModel varPathModel(int n, int p, int T);

// One path B (k x T) from the normals Z (k x T); returns the log-likelihood.
double plainPathDraw(const PathModel& model, const std::vector<double>& Z, std::vector<double>& B);

// The floating-point operations plainPathDraw performs (additions,
// subtractions, multiplications, divisions, square roots and logarithms,
// one each) for a model of these extents.
int64_t pathDrawFlops(int n, int k, int T);

}  // namespace bench
