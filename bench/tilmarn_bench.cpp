// tilmarn (T = 200 sample periods, M = T - 1 products each, horizon 0)
// against the same job written plainly: every companion matrix built into
// a fixed s x s buffer and every product formed by a plain s x s loop.
// The same plain job with each product handed to the BLAS's dgemm shows
// what a BLAS call costs for matrices this small; tilmarn keeps its dgemm
// path for s >= 2.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "coefficients/tilmarn.h"
#include "comparison.h"
#include "fixtures.h"
#include "fixtures/records.h"
#include "runtime/math/blas.h"

namespace {

constexpr int kPeriods = 200;
constexpr int kProducts = kPeriods - 1;
constexpr int kLaterPeriods = kProducts;  // rows of ephimat: enough for every product

struct Inputs {
  int s;
  std::vector<double> phimat;   // kPeriods x s
  std::vector<double> ephimat;  // kLaterPeriods x s
  std::vector<double> stacked;  // (kPeriods + kLaterPeriods) x s: phimat over ephimat
};

Inputs makeInputs(int s) {
  const int rows = kPeriods + kLaterPeriods;
  const std::vector<double> coefficients = bench::lagCoefficients(rows, s, true);
  Inputs in{s, {}, {}, bench::asMatrix(coefficients, rows, s)};
  for (int k = 0; k < s; ++k) {
    const double* column = &in.stacked[size_t(rows) * k];
    in.phimat.insert(in.phimat.end(), column, column + kPeriods);
    in.ephimat.insert(in.ephimat.end(), column + kPeriods, column + rows);
  }
  return in;
}

void runTilmarn(benchmark::State& state, int s) {
  const Inputs in = makeInputs(s);
  const auto phimat = testing_support::InputRecord::matrix(in.phimat, kPeriods, s);
  const auto ephimat = testing_support::InputRecord::matrix(in.ephimat, kLaterPeriods, s);
  const CallFrame root{nullptr, nullptr, nullptr};
  for (auto _ : state) {
    testing_support::OutputRecord Xbeta, B, betamat;
    tilmarn(&root, phimat.get(), ephimat.get(), kProducts, 0.0, Xbeta.get(), B.get(),
            betamat.get());
    benchmark::DoNotOptimize(Xbeta.get()->data);
  }
}

// The companion matrix of stacked row r into the s x s buffer a.
void companion(const Inputs& in, int r, double* a) {
  const int s = in.s;
  const int rows = kPeriods + kLaterPeriods;
  for (int k = 0; k < s * s; ++k) a[k] = 0.0;
  for (int c = 0; c < s; ++c) a[s * c] = in.stacked[r + size_t(rows) * c];
  for (int c = 0; c + 1 < s; ++c) a[(c + 1) + s * c] = 1.0;
}

// y <- a * f for s x s column-major matrices.
void plainProduct(int s, const double* a, const double* f, double* y) {
  for (int c = 0; c < s; ++c) {
    for (int r = 0; r < s; ++r) {
      double total = 0.0;
      for (int q = 0; q < s; ++q) total += a[r + s * q] * f[q + s * c];
      y[r + s * c] = total;
    }
  }
}

void blasProduct(int s, const double* a, const double* f, double* y) {
  const int64_T n = s;
  const double one = 1.0, zero = 0.0;
  dgemm("N", "N", &n, &n, &n, &one, a, &n, f, &n, &zero, y, &n);
}

void runPlain(benchmark::State& state, int s, bool blas) {
  const Inputs in = makeInputs(s);
  const int T = kPeriods;
  std::vector<double> F(size_t(s) * s), step(F.size()), product(F.size()), beta(T + 1);
  for (auto _ : state) {
    std::vector<double> Xbeta(size_t(T) * T, 0.0), B(size_t(T) * T, 0.0);
    for (int k = 0; k < T; ++k) B[k + size_t(T) * k] = 1.0;
    for (int i = 0; i < T; ++i) {
      companion(in, i, F.data());
      for (double& b : beta) b = 0.0;
      beta[0] = 1.0;
      beta[1] = F[0];
      for (int j = 1; j <= kProducts; ++j) {
        companion(in, i + j, step.data());
        if (blas) {
          blasProduct(s, step.data(), F.data(), product.data());
        } else {
          plainProduct(s, step.data(), F.data(), product.data());
        }
        std::swap(F, product);
        beta[j + 1] = F[0];
      }
      for (int c = 0; c <= i; ++c) Xbeta[i + size_t(T) * c] = beta[T - i + c];
      for (int c = i + 1; c < T; ++c) B[i + size_t(T) * c] = beta[c - i];
    }
    benchmark::DoNotOptimize(Xbeta.data());
    benchmark::DoNotOptimize(B.data());
  }
}

const bool registered = [] {
  for (int s : {1, 2, 4, 8}) {
    const std::string suffix = "/s" + std::to_string(s);
    benchmark::RegisterBenchmark(("tilmarn" + suffix).c_str(), runTilmarn, s)->UseRealTime();
    benchmark::RegisterBenchmark(("plain-products" + suffix).c_str(), runPlain, s, false)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("plain-products-dgemm" + suffix).c_str(), runPlain, s, true)
        ->UseRealTime();
    const std::string inputs = "s = " + std::to_string(s) + ", T = 200, M = 199";
    addComparison({"tilmarn against plain s x s products", inputs, "tilmarn" + suffix,
                   "plain-products" + suffix, "plain s x s loop", 0.0});
    addComparison({"Cost of a BLAS call for tiny matrices", inputs, "plain-products-dgemm" + suffix,
                   "plain-products" + suffix, "plain s x s loop", 0.0});
  }
  return true;
}();

}  // namespace
