// vendrik and vendrikn against the same arithmetic written as a plain
// loop: per step the weight recursion with its sixteen-weight stop rule,
// the shock sum and the lagged-value sum, every sum in the same order, so
// the plain loop's path equals the kernels' bit for bit (checked before
// timing). AR(2) weights that die out, two lagged path values, ne = T.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "comparison.h"
#include "fixtures.h"
#include "forecast/vendrik.h"
#include "forecast/vendrikn.h"
#include "support/records.h"

namespace {

constexpr int kLags = 2;        // na
constexpr int kPathLags = 2;    // nf

struct Inputs {
  int h;
  int T;
  std::vector<double> postphi;  // h x na
  std::vector<double> postfhi;  // h x nf
  std::vector<double> eplus;    // ne = T
  std::vector<double> ystar;    // T
};

Inputs makeInputs(int h, int T) {
  return {h,
          T,
          bench::asMatrix(bench::lagCoefficients(h, kLags, true), h, kLags),
          bench::uniformValues(size_t(h) * kPathLags, -0.3, 0.3, 11),
          bench::uniformValues(size_t(T), -1.0, 1.0, 12),
          bench::uniformValues(size_t(T), -2.0, 2.0, 13)};
}

using Kernel = void (*)(const CallFrame*, const emxDynArray_real_T*, const emxDynArray_real_T*,
                        const emxDynArray_real_T*, real_T, const emxDynArray_real_T*,
                        emxDynArray_real_T*);

std::vector<double> callKernel(Kernel kernel, const Inputs& in) {
  const auto postphi = testing_support::InputRecord::matrix(in.postphi, in.h, kLags);
  const auto postfhi = testing_support::InputRecord::matrix(in.postfhi, in.h, kPathLags);
  const auto eplus = testing_support::InputRecord::column(in.eplus);
  const auto ystar = testing_support::InputRecord::column(in.ystar);
  const CallFrame root{nullptr, nullptr, nullptr};
  testing_support::OutputRecord forecasts;
  kernel(&root, postphi.get(), postfhi.get(), eplus.get(), in.h, ystar.get(), forecasts.get());
  return forecasts.values();
}

// The path the kernels simulate, with their arithmetic in their order;
// `weightCount` is the number of weights after the unit one (ne for
// vendrik, T for vendrikn).
void plainPath(const Inputs& in, int weightCount, std::vector<double>& beta,
               std::vector<double>& path, std::vector<double>& forecasts) {
  const int na = kLags, nf = kPathLags, T = in.T, ne = int(in.eplus.size()), h = in.h;
  path.assign(size_t(nf + h), 0.0);
  for (int m = 0; m < nf; ++m) path[m] = in.ystar[T - nf + m];
  for (int s = 1; s <= h; ++s) {
    const double* phi = &in.postphi[s - 1];
    const double* fhi = &in.postfhi[s - 1];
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
    const double* weights = &beta[na - 1];  // weights[k] = psi_k
    const int t = nf + s;
    double shocks = 0.0;
    const int shockCount = ne + 1 - s;
    if (shockCount > 0) {
      shocks = weights[0] * in.eplus[s - 1];
      for (int k = 1; k < shockCount; ++k) shocks += weights[k] * in.eplus[s - 1 + k];
    }
    double lagged = 0.0;
    if (nf > 0) {
      lagged = path[t - 2] * fhi[0];
      for (int m = 2; m <= nf; ++m) lagged += path[t - m - 1] * fhi[size_t(h) * (m - 1)];
    }
    path[t - 1] = shocks + lagged;
  }
  forecasts.assign(path.begin() + nf, path.end());
}

void runKernel(benchmark::State& state, Kernel kernel, int h, int T) {
  const Inputs in = makeInputs(h, T);
  for (auto _ : state) benchmark::DoNotOptimize(callKernel(kernel, in));
}

void runPlain(benchmark::State& state, Kernel kernel, int h, int T) {
  const Inputs in = makeInputs(h, T);
  const int weightCount = kernel == &vendrik ? int(in.eplus.size()) : T;
  std::vector<double> beta, path, forecasts;
  plainPath(in, weightCount, beta, path, forecasts);
  const std::vector<double> expected = callKernel(kernel, in);
  if (forecasts.size() != expected.size() ||
      std::memcmp(forecasts.data(), expected.data(), expected.size() * sizeof(double)) != 0) {
    state.SkipWithError("the plain loop's path differs from the kernel's");
  }
  for (auto _ : state) {
    plainPath(in, weightCount, beta, path, forecasts);
    benchmark::DoNotOptimize(forecasts.data());
  }
}

const bool registered = [] {
  const std::pair<const char*, Kernel> kernels[] = {{"vendrik", &vendrik}, {"vendrikn", &vendrikn}};
  for (const auto& [word, kernel] : kernels) {
    for (int h : {8, 40}) {
      for (int T : {200, 1000}) {
        const std::string suffix = "/h" + std::to_string(h) + "/T" + std::to_string(T);
        const std::string name = std::string(word) + suffix;
        const std::string plain = std::string(word) + "-plain" + suffix;
        benchmark::RegisterBenchmark(name.c_str(), runKernel, kernel, h, T)->UseRealTime();
        benchmark::RegisterBenchmark(plain.c_str(), runPlain, kernel, h, T)->UseRealTime();
        addComparison({std::string(word) + " against the same arithmetic in a plain loop",
                       "h = " + std::to_string(h) + ", ne = T = " + std::to_string(T), name, plain,
                       "plain loop", 1.2});
      }
    }
  }
  return true;
}();

}  // namespace
