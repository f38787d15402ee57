// The tvvar response and forecast kernels against the same products
// written as the obvious plain C loop: every element a sum over the lags
// and, within a lag, the variables, in the kernels' order, so that the
// results agree bit for bit (checked before timing). The kernels take the
// same sums with the rows innermost, which the compiler may keep in vector
// registers; the plain loop reads A along its rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "comparison.h"
#include "fixtures.h"
#include "fixtures/records.h"
#include "tvvar/tvvar_forecast.h"
#include "tvvar/tvvar_irf.h"
#include "tvvar/tvvar_irf_evolving.h"
#include "lanes/lane_path.h"
#include "tvvar/response_lanes/response_lane_paths.h"

namespace {

using testing_support::InputRecord;
using testing_support::OutputRecord;

constexpr int kLags = 2;

struct Shape {
  int n, H, T;  // T: the dates of the responses, or the steps of the forecast
};

// Coefficients of a stable VAR(2): small entries, n x (n p) x periods.
std::vector<double> coefficients(int n, int periods) {
  return bench::uniformValues(size_t(n) * n * kLags * periods, -0.4 / n, 0.4 / n, 21);
}

// Psi_h of every date by plain loops into Phi; `evolving` reads step h
// of date t from period t + h, else from period t.
void plainResponses(const Shape& s, const std::vector<double>& A, bool evolving,
                    std::vector<double>& Phi) {
  const int n = s.n;
  const size_t block = size_t(n) * n;
  const size_t period = block * kLags;
  Phi.resize(block * (s.H + 1) * s.T);
  for (int t = 0; t < s.T; ++t) {
    double* psi = Phi.data() + block * (s.H + 1) * t;
    for (int k = 0; k < n * n; ++k) psi[k] = k % (n + 1) == 0 ? 1.0 : 0.0;
    for (int h = 1; h <= s.H; ++h) {
      const double* a = A.data() + period * (evolving ? t + h : t);
      const int lags = h < kLags ? h : kLags;
      for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
          double sum = 0.0;
          for (int j = 0; j < lags; ++j) {
            const double* earlier = psi + block * (h - 1 - j) + size_t(n) * c;
            for (int k = 0; k < n; ++k) sum += a[r + size_t(n) * (j * n + k)] * earlier[k];
          }
          psi[block * h + r + size_t(n) * c] = sum;
        }
      }
    }
  }
}

// y_h = A(h) [y_{h-1}; y_{h-2}] + u_h from two observed values, no
// intercept, into path (the observed values, then the path).
void plainForecast(const Shape& s, const std::vector<double>& A, const std::vector<double>& Ylast,
                   const std::vector<double>& U, std::vector<double>& path) {
  const int n = s.n;
  path.resize(size_t(n) * (kLags + s.T));
  std::copy(Ylast.begin(), Ylast.end(), path.begin());
  for (int h = 0; h < s.T; ++h) {
    const double* a = A.data() + size_t(n) * n * kLags * h;
    double* y = path.data() + size_t(n) * (kLags + h);
    for (int r = 0; r < n; ++r) {
      double sum = 0.0;
      for (int j = 0; j < kLags; ++j) {
        const double* lagged = y - size_t(n) * (j + 1);
        for (int k = 0; k < n; ++k) sum += a[r + size_t(n) * (j * n + k)] * lagged[k];
      }
      y[r] = sum + U[size_t(n) * h + r];
    }
  }
}

using ResponseKernel = void (*)(const CallFrame*, const emxDynArray_real_T*, real_T, real_T,
                                const emxDynArray_real_T*, emxDynArray_real_T*);

// Both sides write into storage that outlives the timed calls, so that
// the products are timed, not the allocator (the native host's calloc
// clears a record's whole doubled capacity; the gateway's results leave it
// untouched).
void callResponses(ResponseKernel kernel, const InputRecord& A, int H, OutputRecord& Phi) {
  const CallFrame root{nullptr, nullptr, nullptr};
  const InputRecord none = InputRecord::matrix({}, 0, 0);
  kernel(&root, A.get(), kLags, H, none.get(), Phi.get());
}

bool sameBits(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

void runResponses(benchmark::State& state, bool evolving, Shape s) {
  const std::vector<double> values = coefficients(s.n, s.T + (evolving ? s.H : 0));
  const InputRecord A(values, {s.n, s.n * kLags, s.T + (evolving ? s.H : 0)});
  ResponseKernel kernel = evolving ? &tvvar_irf_evolving : &tvvar_irf;
  OutputRecord Phi(4);
  for (auto _ : state) {
    callResponses(kernel, A, s.H, Phi);
    benchmark::DoNotOptimize(Phi.get()->data);
  }
}

void runPlainResponses(benchmark::State& state, bool evolving, Shape s) {
  const std::vector<double> values = coefficients(s.n, s.T + (evolving ? s.H : 0));
  const InputRecord A(values, {s.n, s.n * kLags, s.T + (evolving ? s.H : 0)});
  OutputRecord kernels(4);
  callResponses(evolving ? &tvvar_irf_evolving : &tvvar_irf, A, s.H, kernels);
  std::vector<double> Phi;
  plainResponses(s, values, evolving, Phi);
  if (!sameBits(Phi, kernels.values())) {
    state.SkipWithError("the plain loop's responses differ from the kernel's");
  }
  for (auto _ : state) {
    plainResponses(s, values, evolving, Phi);
    benchmark::DoNotOptimize(Phi.data());
  }
}

struct ForecastInputs {
  explicit ForecastInputs(Shape s)
      : values(coefficients(s.n, s.T)),
        Ylast(bench::uniformValues(size_t(s.n) * kLags, -1.0, 1.0, 22)),
        U(bench::uniformValues(size_t(s.n) * s.T, -1.0, 1.0, 23)),
        A(values, {s.n, s.n * kLags, s.T}),
        c(InputRecord::matrix({}, 0, 0)),
        ylast(InputRecord::matrix(Ylast, s.n, kLags)),
        u(InputRecord::matrix(U, s.n, s.T)) {}
  std::vector<double> values, Ylast, U;
  InputRecord A, c, ylast, u;

  void call(OutputRecord& Y) const {
    const CallFrame root{nullptr, nullptr, nullptr};
    tvvar_forecast(&root, A.get(), kLags, c.get(), ylast.get(), u.get(), Y.get());
  }
};

void runForecast(benchmark::State& state, Shape s) {
  const ForecastInputs in(s);
  OutputRecord Y;
  for (auto _ : state) {
    in.call(Y);
    benchmark::DoNotOptimize(Y.get()->data);
  }
}

void runPlainForecast(benchmark::State& state, Shape s) {
  const ForecastInputs in(s);
  OutputRecord Y;
  in.call(Y);
  std::vector<double> path;
  plainForecast(s, in.values, in.Ylast, in.U, path);
  if (!sameBits(std::vector<double>(path.begin() + long(s.n) * kLags, path.end()), Y.values())) {
    state.SkipWithError("the plain loop's path differs from the kernel's");
  }
  for (auto _ : state) {
    plainForecast(s, in.values, in.Ylast, in.U, path);
    benchmark::DoNotOptimize(path.data());
  }
}

// The response recursion of every date alone, as the kernels ran it
// before dates went into lanes, and each lane path's batches: the same
// bits (checked before timing).
using LaneBatches = int32_T (*)(const CallFrame*, const DatedResponses&, real_T*, real_T*, int64_t);

void runDatesAlone(benchmark::State& state, Shape s) {
  const std::vector<double> A = coefficients(s.n, s.T);
  const CallFrame root{nullptr, nullptr, nullptr};
  const int64_t block = int64_t(s.n) * s.n, perDate = block * (s.H + 1);
  std::vector<double> Phi(size_t(perDate * s.T));
  for (auto _ : state) {
    for (int t = 0; t < s.T; ++t) {
      propagateResponses(&root, s.n, kLags, s.H, {A.data() + block * kLags * t, 0}, nullptr,
                         Phi.data() + perDate * t);
    }
    benchmark::DoNotOptimize(Phi.data());
  }
}

void runDatesInLanes(benchmark::State& state, Shape s, LaneBatches batches) {
  const std::vector<double> A = coefficients(s.n, s.T);
  const CallFrame root{nullptr, nullptr, nullptr};
  const int64_t block = int64_t(s.n) * s.n, perDate = block * (s.H + 1);
  const DatedResponses dates{s.n, kLags, s.H, s.T, A.data(), block * kLags, 0, nullptr, 0};
  std::vector<double> Phi(size_t(perDate * s.T)), alone(Phi.size()), work(8192);
  for (int t = 0; t < s.T; ++t) {
    propagateResponses(&root, s.n, kLags, s.H, {A.data() + block * kLags * t, 0}, nullptr,
                       alone.data() + perDate * t);
  }
  const auto run = [&] {
    const int32_T done = batches(&root, dates, Phi.data(), work.data(), int64_t(work.size()));
    for (int t = done; t < s.T; ++t) {
      propagateResponses(&root, s.n, kLags, s.H, {A.data() + block * kLags * t, 0}, nullptr,
                         Phi.data() + perDate * t);
    }
  };
  run();
  if (!sameBits(Phi, alone)) state.SkipWithError("the lanes' responses differ from one date's");
  for (auto _ : state) {
    run();
    benchmark::DoNotOptimize(Phi.data());
  }
}

std::string describe(const Shape& s, const char* dates) {
  return "n = " + std::to_string(s.n) + ", p = 2, H = " + std::to_string(s.H) + ", " + dates +
         std::to_string(s.T);
}

const bool registered = [] {
  for (bool evolving : {false, true}) {
    const std::string word = evolving ? "tvvar_irf_evolving" : "tvvar_irf";
    for (Shape s : {Shape{3, 20, 200}, Shape{6, 20, 200}, Shape{12, 12, 50}}) {
      const std::string suffix = "/n" + std::to_string(s.n) + "/H" + std::to_string(s.H);
      const std::string name = word + suffix;
      const std::string plain = word + "-plain" + suffix;
      benchmark::RegisterBenchmark(name.c_str(), runResponses, evolving, s)->UseRealTime();
      benchmark::RegisterBenchmark(plain.c_str(), runPlainResponses, evolving, s)->UseRealTime();
      addComparison({word + " against the same products in a plain loop", describe(s, "T = "),
                     name, plain, "plain loop", 1.2});
    }
  }
  {
    const Shape s{3, 40, 200};
    benchmark::RegisterBenchmark("responses-one-date-at-a-time/n3/H40", runDatesAlone, s)
        ->UseRealTime();
    const struct {
      const char* name;
      LanePath path;
      LaneBatches batches;
    } lanes[] = {{"responses-4-lanes-avx2/n3/H40", LanePath::kAvx2, propagateDatesInFourLanes},
                 {"responses-8-lanes-as-avx2/n3/H40", LanePath::kEightOnAvx2,
                  propagateDatesInEightOnAvx2Lanes},
                 {"responses-8-lanes-avx512/n3/H40", LanePath::kAvx512, propagateDatesInEightLanes}};
    // Only the lanes this CPU has: an AVX-512 row is measured where it runs.
    for (const auto& lane : lanes) {
      if (!cpuRuns(lane.path)) continue;
      benchmark::RegisterBenchmark(lane.name, runDatesInLanes, s, lane.batches)
          ->UseRealTime();
      addComparison({"the response recursion in vector lanes against one date at a time",
                     describe(s, "T = ") + ", " + lane.name, lane.name,
                     "responses-one-date-at-a-time/n3/H40", "one date at a time", 0.2});
    }
  }
  for (Shape s : {Shape{3, 0, 40}, Shape{3, 0, 400}, Shape{12, 0, 400}}) {
    const std::string suffix = "/n" + std::to_string(s.n) + "/H" + std::to_string(s.T);
    const std::string name = "tvvar_forecast" + suffix;
    const std::string plain = "tvvar_forecast-plain" + suffix;
    benchmark::RegisterBenchmark(name.c_str(), runForecast, s)->UseRealTime();
    benchmark::RegisterBenchmark(plain.c_str(), runPlainForecast, s)->UseRealTime();
    addComparison({"tvvar_forecast against the same products in a plain loop",
                   "n = " + std::to_string(s.n) + ", p = 2, H = " + std::to_string(s.T), name,
                   plain, "plain loop", 1.2});
  }
  return true;
}();

}  // namespace
