// Random well-conditioned models of the state-space tests: symmetric
// positive definite Sigma, Q and P0 of moderate condition, X and Y of
// order one, Z standard normal.
#pragma once

#include <random>

#include "fixtures/state_space_reference.h"
#include "statespace/state_space.h"

namespace testing_support {

// B B' / m + scale I for a random m x m B: positive definite, condition
// bounded by the diagonal shift.
inline Matrix randomCovariance(int m, double scale, std::mt19937_64& generator) {
  std::normal_distribution<double> normal(0.0, 1.0);
  Matrix B(size_t(m) * m), out(size_t(m) * m);
  for (double& value : B) value = normal(generator);
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < m; ++j) {
      double sum = 0.0;
      for (int l = 0; l < m; ++l) sum += B[i + size_t(m) * l] * B[j + size_t(m) * l];
      out[i + size_t(m) * j] = scale * (sum / m + (i == j ? 1.0 : 0.0));
    }
  return out;
}

inline Matrix normals(size_t count, std::mt19937_64& generator) {
  std::normal_distribution<double> normal(0.0, 1.0);
  Matrix values(count);
  for (double& value : values) value = normal(generator);
  return values;
}

// `slices` slices of Z; a per-date Sigma when `perDate`.
inline StateSpaceCase randomCase(int n, int k, int T, unsigned seed, bool perDate = false,
                                 int slices = 1) {
  std::mt19937_64 generator(seed);
  StateSpaceCase c{n, k, T, {}, {}, {}, {}, {}, {}, {}};
  c.X = normals(size_t(n) * k * T, generator);
  c.Y = normals(size_t(n) * T, generator);
  for (int t = 0; t < (perDate ? T : 1); ++t) {
    const Matrix S = randomCovariance(n, 0.5, generator);
    c.Sigma.insert(c.Sigma.end(), S.begin(), S.end());
  }
  c.Q = randomCovariance(k, 0.05, generator);
  c.b0 = normals(k, generator);
  c.P0 = randomCovariance(k, 1.0, generator);
  c.Z = normals(size_t(k) * T * slices, generator);
  return c;
}

// The steps' view of a case: X and Sigma (full) one per date.
inline StateSpaceModel modelOf(const StateSpaceCase& c) {
  return StateSpaceModel{c.n,
                         c.k,
                         c.T,
                         c.Y.data(),
                         c.X.data(),
                         int64_t(c.n) * c.k,
                         c.Sigma.data(),
                         c.perDateSigma() ? int64_t(c.n) * c.n : 0,
                         false,
                         c.Q.data(),
                         c.b0.data(),
                         c.P0.data()};
}

}  // namespace testing_support
