// vendrik and vendrikn against the same arithmetic written as a plain
// loop (the kernel tests' reference path): per step the weight recursion
// with its sixteen-weight stop rule, the shock sum and the lagged-value
// sum, every sum in the same order, so that its path equals the kernels'
// bit for bit (checked before timing). AR(2) weights that die out, two
// lagged path values, ne = T.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "comparison.h"
#include "fixtures.h"
#include "fixtures/forecast_reference.h"
#include "fixtures/records.h"
#include "forecast/vendrik.h"
#include "forecast/vendrikn.h"

namespace {

constexpr int kLags = 2;      // na
constexpr int kPathLags = 2;  // nf

using testing_support::ForecastInputs;

ForecastInputs makeInputs(int h, int T) {
  return {h, bench::asMatrix(bench::lagCoefficients(h, kLags, true), h, kLags),
          bench::uniformValues(size_t(h) * kPathLags, -0.3, 0.3, 11),
          bench::uniformValues(size_t(T), -1.0, 1.0, 12),
          bench::uniformValues(size_t(T), -2.0, 2.0, 13)};
}

using Kernel = void (*)(const CallFrame*, const emxDynArray_real_T*, const emxDynArray_real_T*,
                        const emxDynArray_real_T*, real_T, const emxDynArray_real_T*,
                        emxDynArray_real_T*);

// The inputs as the gateway hands them to a kernel: records borrowing the
// values' storage.
struct Records {
  explicit Records(const ForecastInputs& in)
      : postphi(testing_support::InputRecord::matrix(in.postphi, in.h, kLags)),
        postfhi(testing_support::InputRecord::matrix(in.postfhi, in.h, kPathLags)),
        eplus(testing_support::InputRecord::column(in.eplus)),
        ystar(testing_support::InputRecord::column(in.ystar)),
        horizon(in.h) {}
  testing_support::InputRecord postphi, postfhi, eplus, ystar;
  double horizon;
};

// One kernel call with a fresh output record, as the gateway makes it.
std::vector<double> callKernel(Kernel kernel, const Records& in) {
  const CallFrame root{nullptr, nullptr, nullptr};
  testing_support::OutputRecord forecasts;
  kernel(&root, in.postphi.get(), in.postfhi.get(), in.eplus.get(), in.horizon, in.ystar.get(),
         forecasts.get());
  return forecasts.values();
}

void runKernel(benchmark::State& state, Kernel kernel, int h, int T) {
  const Records records(makeInputs(h, T));
  for (auto _ : state) benchmark::DoNotOptimize(callKernel(kernel, records));
}

void runPlain(benchmark::State& state, Kernel kernel, int h, int T) {
  const ForecastInputs in = makeInputs(h, T);
  const int weightCount = kernel == &vendrik ? int(in.eplus.size()) : T;
  const std::vector<double> forecasts = testing_support::referenceForecastPath(in, weightCount);
  const std::vector<double> expected = callKernel(kernel, Records(in));
  if (forecasts.size() != expected.size() ||
      std::memcmp(forecasts.data(), expected.data(), expected.size() * sizeof(double)) != 0) {
    state.SkipWithError("the plain loop's path differs from the kernel's");
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(testing_support::referenceForecastPath(in, weightCount));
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
