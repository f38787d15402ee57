// The project's correctly rounded hypot against the C library's, on 4096
// pairs like the real and imaginary parts of the roots the kernels meet
// (magnitudes within a few powers of two of one another, either sign).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "comparison.h"
#include "runtime/math/correctly_rounded_hypot.h"

namespace {

struct Pairs {
  std::vector<double> x, y;
};

const Pairs& rootLikePairs() {
  static const Pairs pairs = [] {
    Pairs made;
    std::mt19937_64 random(4096);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    for (int k = 0; k < 4096; ++k) {
      made.x.push_back(std::ldexp(mantissa(random), int(random() % 9) - 4));
      made.y.push_back(std::ldexp(mantissa(random), int(random() % 9) - 4));
    }
    return made;
  }();
  return pairs;
}

template <double (*hypotFunction)(double, double)>
void runHypot(benchmark::State& state) {
  const Pairs& pairs = rootLikePairs();
  for (auto _ : state) {
    double sum = 0.0;
    for (size_t k = 0; k < pairs.x.size(); ++k) sum += hypotFunction(pairs.x[k], pairs.y[k]);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * int64_t(pairs.x.size()));
}

double libraryHypot(double x, double y) { return std::hypot(x, y); }

const bool registered = [] {
  benchmark::RegisterBenchmark("hypot/correctly_rounded", runHypot<correctly_rounded_hypot>);
  benchmark::RegisterBenchmark("hypot/c_library", runHypot<libraryHypot>);
  addComparison({"hypot against the C library's", "4096 root-like pairs",
                 "hypot/correctly_rounded", "hypot/c_library", "the C library's hypot", 2.0});
  return true;
}();

}  // namespace
