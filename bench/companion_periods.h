// Inputs and callers of the companion eigenvalue benchmarks: random lag
// blocks of stable periods, and the largest modulus of a period by this
// project's routines and by LAPACK's dgeev on the same companion matrix.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "eigenvalues/hessenberg_qr/companion_eigenvalues.h"
#include "eigenvalues/hessenberg_qr_lanes/companion_max_moduli.h"
#include "lapack.h"

namespace bench {

// The (n, p) pairs measured, for orders n * p = 2, 4, 6, 8, 12, 20 and 40.
struct CompanionShape {
  int n;
  int p;
};
inline const std::vector<CompanionShape>& companionShapes() {
  static const std::vector<CompanionShape> shapes = {{1, 2}, {2, 1},  {1, 4}, {2, 2}, {2, 3},
                                                     {3, 2}, {2, 4},  {4, 2}, {3, 4}, {4, 3},
                                                     {4, 5}, {4, 10}, {8, 5}};
  return shapes;
}

// Periods measured per call: about the same work at every order.
inline int companionPeriods(int order) { return order <= 12 ? 1000 : 100; }

// `periods` lag blocks n x (n p), period after period: uniform entries
// scaled so that the companion matrices are stable with a spectral radius
// mostly between 0.6 and 1, as a sampler's accepted draws.
inline std::vector<double> companionLags(int n, int p, int periods, uint64_t seed = 25) {
  std::mt19937_64 generator(seed);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  std::vector<double> lags(size_t(n) * n * p * periods);
  const double scale = 1.2 / (std::sqrt(double(n)) * p);
  for (double& x : lags) x = uniform(generator) * scale;
  return lags;
}

// This project's routines, with one work array for every period.
class OwnCompanion {
 public:
  OwnCompanion(int n, int p) : n_(n), p_(p), work_(size_t(companionWorkLength(n, p))) {}
  double maxModulus(const double* lags) { return companionMaxModulus(lags, n_, p_, work_.data()); }

 private:
  int n_, p_;
  std::vector<double> work_;
};

// The same routine for all periods at once on one lane path, with the
// stability modules' early stop off.
class LanesCompanion {
 public:
  LanesCompanion(int n, int p, int periods)
      : n_(n), p_(p), moduli_(size_t(periods)), work_(size_t(companionLanesWorkLength(n, p))) {}
  double sumOfModuli(LanePath path, const double* lags, LaneCounts* counts = nullptr) {
    const PeriodRun run{lags, n_, p_, int32_T(moduli_.size()), false, 0.0, 0, moduli_.data(),
                        nullptr};
    companionMaxModuli(path, run, work_.data(), counts);
    double sum = 0.0;
    for (double m : moduli_) sum += m;
    return sum;
  }

 private:
  int n_, p_;
  std::vector<double> moduli_, work_;
};

// dgeev without eigenvectors on the companion matrix, built in a
// preallocated array with the workspace dgeev asks for.
class DgeevCompanion {
 public:
  DgeevCompanion(int n, int p)
      : n_(n), order_(n * p), a_(size_t(order_) * order_), wr_(order_), wi_(order_) {
    const int one = 1;
    int lwork = -1;
    double optimal = 0.0;
    dgeev_("N", "N", &order_, a_.data(), &order_, wr_.data(), wi_.data(), nullptr, &one, nullptr,
           &one, &optimal, &lwork, &info_, 1, 1);
    work_.resize(size_t(optimal));
  }
  double maxModulus(const double* lags) {
    for (int j = 0; j < order_; ++j) {
      double* column = &a_[size_t(j) * order_];
      for (int i = 0; i < n_; ++i) column[i] = lags[size_t(j) * n_ + i];
      for (int i = n_; i < order_; ++i) column[i] = 0.0;
      if (j + n_ < order_) column[j + n_] = 1.0;
    }
    const int one = 1;
    const int lwork = int(work_.size());
    dgeev_("N", "N", &order_, a_.data(), &order_, wr_.data(), wi_.data(), nullptr, &one, nullptr,
           &one, work_.data(), &lwork, &info_, 1, 1);
    double largest = 0.0;
    for (int k = 0; k < order_; ++k) largest = std::fmax(largest, std::hypot(wr_[k], wi_[k]));
    return info_ == 0 ? largest : NAN;
  }

 private:
  int n_, order_;
  std::vector<double> a_, wr_, wi_, work_;
  int info_ = 0;
};

}  // namespace bench
