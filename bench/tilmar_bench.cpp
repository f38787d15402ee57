// tilmar against the memory-bandwidth floor of its job: obtaining both
// T x T outputs from the host's allocator, as the kernel does, and writing
// each of their elements once, in storage order. Coefficients that
// converge stop every period's expansion early; coefficients with a unit
// root never stop it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "coefficients/tilmar.h"
#include "comparison.h"
#include "fixtures.h"
#include "fixtures/records.h"

namespace {

constexpr int kOrder = 2;

void runTilmar(benchmark::State& state, int T, bool converging) {
  const testing_support::InputRecord phivec =
      testing_support::InputRecord::column(bench::lagCoefficients(T, kOrder, converging));
  const CallFrame root{nullptr, nullptr, nullptr};
  for (auto _ : state) {
    testing_support::OutputRecord Xbeta;
    testing_support::OutputRecord B;
    tilmar(&root, phivec.get(), kOrder, Xbeta.get(), B.get());
    benchmark::DoNotOptimize(Xbeta.get()->data);
    benchmark::DoNotOptimize(B.get()->data);
  }
}

void writeSequentially(const CallFrame* frame, int T, emxDynArray_real_T* output) {
  static const ErrorSiteInfo site = {1, 1, "floor", ""};
  resize2D(frame, output, T, T, &site);
  double* data = output->data;
  const long count = long(T) * T;
  for (long k = 0; k < count; ++k) data[k] = double(k & 1);
  benchmark::ClobberMemory();
}

void runFloor(benchmark::State& state, int T) {
  const CallFrame root{nullptr, nullptr, nullptr};
  for (auto _ : state) {
    testing_support::OutputRecord Xbeta;
    testing_support::OutputRecord B;
    writeSequentially(&root, T, Xbeta.get());
    writeSequentially(&root, T, B.get());
    benchmark::DoNotOptimize(Xbeta.get()->data);
    benchmark::DoNotOptimize(B.get()->data);
  }
}

const bool registered = [] {
  for (int T : {500, 2000, 4000}) {
    const std::string size = std::to_string(T);
    benchmark::RegisterBenchmark(("floor/T" + size).c_str(), runFloor, T)->UseRealTime();
    for (bool converging : {true, false}) {
      const std::string kind = converging ? "converging" : "not converging";
      const std::string name = "tilmar/T" + size + (converging ? "/converging" : "/unit-root");
      benchmark::RegisterBenchmark(name.c_str(), runTilmar, T, converging)->UseRealTime();
      addComparison({"tilmar against one sequential write of both outputs",
                     "T = " + size + ", s = 2, " + kind, name, "floor/T" + size,
                     "write of both outputs", converging ? 2.0 : 0.0});
    }
  }
  return true;
}();

}  // namespace
