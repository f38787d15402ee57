// orvane over T = 1000 periods against LAPACK on the same companion
// matrices: zggev on the pair (A, I) without eigenvectors, which is the
// computation orvane's eigenvalue driver follows, and dgeev on the real
// companion matrix. Each anchor does the whole job too: it builds every
// period's companion matrix, finds its eigenvalues and keeps the largest
// modulus.
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "comparison.h"
#include "fixtures.h"
#include "fixtures/records.h"
#include "lapack.h"
#include "roots/orvane.h"

namespace {

// The input labels in the registration below spell this count out as text, so a change here has to
// be made there too.
constexpr int kPeriods = 1000;

using Complex = std::complex<double>;

// The input record is built once, before the timed loop, so an iteration measures the orvane call
// alone. The two LAPACK runs request their coefficients with the same arguments.
void runOrvane(benchmark::State& state, int p) {
  const testing_support::InputRecord parvec =
      testing_support::InputRecord::column(bench::lagCoefficients(kPeriods, p, true));
  const CallFrame root{nullptr, nullptr, nullptr};
  for (auto _ : state) benchmark::DoNotOptimize(orvane(&root, parvec.get(), p));
}

// The companion matrix of z^p - b1 z^(p-1) - ... - bp: first row b,
// ones below the diagonal, zeros elsewhere.
template <typename Element>
void fillCompanion(const double* b, int p, Element* a) {
  // LAPACK overwrites the matrix it is given, so the whole buffer is cleared before each period.
  // Storage is column-major: for p = 3 the coefficients land in a[0], a[3] and a[6], and the ones
  // in a[1] and a[5].
  for (int k = 0; k < p * p; ++k) a[k] = Element(0.0);
  for (int k = 0; k < p; ++k) a[p * k] = Element(b[k]);
  for (int k = 0; k + 1 < p; ++k) a[(k + 1) + p * k] = Element(1.0);
}

// Buffers and workspace are sized before timing starts. The timed part rebuilds both matrices for
// each period, because zggev destroys A and B alike.
void runZggev(benchmark::State& state, int p) {
  const std::vector<double> coefficients = bench::lagCoefficients(kPeriods, p, true);
  // With both job arguments "N" the eigenvector arrays are not referenced, but their leading
  // dimension must still be at least 1, hence the one-element dummy.
  std::vector<Complex> a(size_t(p) * p), b(size_t(p) * p), alpha(p), beta(p), unused(1);
  std::vector<double> rwork(8 * size_t(p));
  const int one = 1;
  int info = 0;
  // A length of -1 makes this first call a workspace query: it computes no eigenvalues and only
  // returns the best work size in the first work element.
  int lwork = -1;
  Complex optimal;
  zggev_("N", "N", &p, a.data(), &p, b.data(), &p, alpha.data(), beta.data(), unused.data(), &one,
         unused.data(), &one, &optimal, &lwork, rwork.data(), &info, 1, 1);
  lwork = int(optimal.real());
  std::vector<Complex> work(static_cast<size_t>(lwork));
  for (auto _ : state) {
    double largest = 0.0;
    for (int t = 0; t < kPeriods; ++t) {
      fillCompanion(&coefficients[size_t(t) * p], p, a.data());
      // B becomes the identity again. The diagonal cells are the multiples of p + 1, so for p = 2
      // they are k = 0 and k = 3.
      for (int k = 0; k < p * p; ++k) b[k] = Complex(k % (p + 1) == 0 ? 1.0 : 0.0);
      zggev_("N", "N", &p, a.data(), &p, b.data(), &p, alpha.data(), beta.data(), unused.data(),
             &one, unused.data(), &one, work.data(), &lwork, rwork.data(), &info, 1, 1);
      // zggev returns each eigenvalue as a ratio alpha / beta, so the division must come before
      // the modulus.
      for (int k = 0; k < p; ++k) largest = std::fmax(largest, std::abs(alpha[k] / beta[k]));
    }
    benchmark::DoNotOptimize(largest);
  }
  if (info != 0) state.SkipWithError("zggev did not converge");
}

// Follows the same plan as the zggev run in real arithmetic, with no second matrix to refill.
void runDgeev(benchmark::State& state, int p) {
  const std::vector<double> coefficients = bench::lagCoefficients(kPeriods, p, true);
  std::vector<double> a(size_t(p) * p), wr(p), wi(p), unused(1);
  const int one = 1;
  int info = 0;
  // Workspace query again, made outside the timed loop.
  int lwork = -1;
  double optimal = 0.0;
  dgeev_("N", "N", &p, a.data(), &p, wr.data(), wi.data(), unused.data(), &one, unused.data(),
         &one, &optimal, &lwork, &info, 1, 1);
  lwork = int(optimal);
  std::vector<double> work(static_cast<size_t>(lwork));
  for (auto _ : state) {
    double largest = 0.0;
    for (int t = 0; t < kPeriods; ++t) {
      fillCompanion(&coefficients[size_t(t) * p], p, a.data());
      dgeev_("N", "N", &p, a.data(), &p, wr.data(), wi.data(), unused.data(), &one, unused.data(),
             &one, work.data(), &lwork, &info, 1, 1);
      // Eigenvalues arrive as separate real and imaginary parts, and hypot gives the modulus
      // without overflow in the squares.
      for (int k = 0; k < p; ++k) largest = std::fmax(largest, std::hypot(wr[k], wi[k]));
    }
    benchmark::DoNotOptimize(largest);
  }
  if (info != 0) state.SkipWithError("dgeev did not converge");
}

// Initialising this constant runs the lambda during static initialisation, which registers the
// benchmarks before main starts. The comparisons refer to benchmarks by name, so both must be
// built from the same suffix.
const bool registered = [] {
  for (int p : {2, 4, 8, 12}) {
    const std::string suffix = "/p" + std::to_string(p);
    benchmark::RegisterBenchmark(("orvane" + suffix).c_str(), runOrvane, p)->UseRealTime();
    benchmark::RegisterBenchmark(("zggev" + suffix).c_str(), runZggev, p)->UseRealTime();
    benchmark::RegisterBenchmark(("dgeev" + suffix).c_str(), runDgeev, p)->UseRealTime();
    const std::string inputs = "p = " + std::to_string(p) + ", T = 1000";
    // A target of 0.5 asks for at most half of zggev's time; the 1.0 below asks only that orvane
    // be no slower than dgeev.
    addComparison({"orvane against LAPACK", inputs, "orvane" + suffix, "zggev" + suffix,
                   "zggev (A, I), no vectors", 0.5});
    addComparison({"orvane against LAPACK", inputs, "orvane" + suffix, "dgeev" + suffix,
                   "dgeev, real A, no vectors", 1.0});
  }
  return true;
}();

}  // namespace
