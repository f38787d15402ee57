// Inputs of the kernel benchmarks, from a fixed seed so that every run
// measures the same numbers.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace bench {

// Lag coefficients of `periods` periods of order `order`, period after
// period. Converging ones are positive and sum to 0.6, so
// their moving-average weights die out; the others sum to exactly 1 (a
// unit root), so the weights never do.
inline std::vector<double> lagCoefficients(int periods, int order, bool converging,
                                           uint64_t seed = 20240611) {
  std::mt19937_64 generator(seed);
  std::uniform_real_distribution<double> uniform(0.1, 1.0);
  std::vector<double> coefficients;
  coefficients.reserve(size_t(periods) * size_t(order));
  std::vector<double> row(static_cast<size_t>(order));
  for (int t = 0; t < periods; ++t) {
    double total = 0.0;
    for (double& phi : row) {
      phi = uniform(generator);
      total += phi;
    }
    const double scale = (converging ? 0.6 : 1.0) / total;
    for (double phi : row) coefficients.push_back(phi * scale);
    if (!converging) {
      // Make the sum exactly 1 whatever the rounding of the scaled values.
      double rest = 1.0;
      for (int k = 0; k + 1 < order; ++k) rest -= coefficients[coefficients.size() - order + k];
      coefficients.back() = rest;
    }
  }
  return coefficients;
}

// The same coefficients as a periods x order matrix, column-major.
inline std::vector<double> asMatrix(const std::vector<double>& stacked, int periods, int order) {
  std::vector<double> matrix(stacked.size());
  for (int t = 0; t < periods; ++t) {
    for (int k = 0; k < order; ++k) matrix[t + size_t(periods) * k] = stacked[size_t(t) * order + k];
  }
  return matrix;
}

inline std::vector<double> uniformValues(size_t count, double low, double high,
                                         uint64_t seed = 7) {
  std::mt19937_64 generator(seed);
  std::uniform_real_distribution<double> uniform(low, high);
  std::vector<double> values(count);
  for (double& v : values) v = uniform(generator);
  return values;
}

}  // namespace bench
