// tvp_draw_path at the TVP-VAR demo's size (n = 3, p = 2, k = 21,
// T = 162) against the same operations as the obvious plain C loop
// (plain_path_draw.cpp), whose path equals the kernel's bit for bit
// (checked before timing). The kernel's call includes its checks of
// every argument and its work array; both report flops per cycle, from
// the plain loop's count of its operations.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "comparison.h"
#include "fixtures.h"
#include "fixtures/records.h"
#include "plain_path_draw.h"
#include "statespace/tvp_draw_path.h"

namespace {

using testing_support::InputRecord;
using testing_support::OutputRecord;

constexpr int kVariables = 3, kLags = 2, kDates = 162;

struct PathInputRecords {
  explicit PathInputRecords(const bench::PathModel& m)
      : Z(bench::uniformValues(size_t(m.k) * m.T, -2.0, 2.0, 33)),
        y(InputRecord::matrix(m.Y, m.n, m.T)),
        x(m.X, {m.n, m.k, m.T}),
        sigma(m.Sigma, {m.n, m.n, 1}),
        q(InputRecord::matrix(m.Q, m.k, m.k)),
        b0(InputRecord::column(m.b0)),
        p0(InputRecord::matrix(m.P0, m.k, m.k)),
        z(Z, {m.k, m.T, 1}) {}
  std::vector<double> Z;
  // X, Sigma and Z as the gateway passes them: three extents.
  InputRecord y, x, sigma, q, b0, p0, z;

  // The one-draw form: p = 0.
  double call(OutputRecord& B) const {
    const CallFrame root{nullptr, nullptr, nullptr};
    real_T loglik = 0, accepted = 0, tries = 0;
    tvp_draw_path(&root, y.get(), x.get(), sigma.get(), q.get(), b0.get(), p0.get(), z.get(), 0.0,
                  1.0, B.get(), &loglik, &accepted, &tries);
    return loglik;
  }
};

void runKernel(benchmark::State& state) {
  const bench::PathModel model = bench::varPathModel(kVariables, kLags, kDates);
  const PathInputRecords in(model);
  OutputRecord B;
  for (auto _ : state) {
    benchmark::DoNotOptimize(in.call(B));
    benchmark::DoNotOptimize(B.get()->data);
  }
}

void runPlain(benchmark::State& state) {
  const bench::PathModel model = bench::varPathModel(kVariables, kLags, kDates);
  const PathInputRecords in(model);
  OutputRecord kernels;
  in.call(kernels);
  std::vector<double> B;
  bench::plainPathDraw(model, in.Z, B);
  const std::vector<double> expected = kernels.values();
  if (B.size() != expected.size() ||
      std::memcmp(B.data(), expected.data(), B.size() * sizeof(double)) != 0) {
    state.SkipWithError("the plain loop's path differs from the kernel's");
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(bench::plainPathDraw(model, in.Z, B));
    benchmark::DoNotOptimize(B.data());
  }
}

const bool registered = [] {
  benchmark::RegisterBenchmark("tvp_draw_path/n3/k21/T162", runKernel)->UseRealTime();
  benchmark::RegisterBenchmark("tvp_draw_path-plain/n3/k21/T162", runPlain)->UseRealTime();
  const int k = kVariables * (1 + kVariables * kLags);
  addComparison({"tvp_draw_path against the same operations in a plain loop",
                 "n = 3, p = 2, k = 21, T = 162", "tvp_draw_path/n3/k21/T162",
                 "tvp_draw_path-plain/n3/k21/T162", "plain loop", 2.0,
                 double(bench::pathDrawFlops(kVariables, k, kDates))});
  return true;
}();

}  // namespace
