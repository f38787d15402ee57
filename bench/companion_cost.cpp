// The largest eigenvalue modulus of T periods' companion matrices by this
// project's routines against LAPACK's dgeev without eigenvectors on the
// same matrices, built the same way, at orders n p = 2 to 40: the ratio of
// the two, with its target, and both in time-stamp-counter cycles per
// period, so that the distance to the floor of the arithmetic is visible;
// numpy's stacked eigvals beside them (seconds per period, read from the
// file bench/companion_numpy.py writes). Each side runs all T periods of a
// shape in turn, 15 rounds interleaved; the median round counts.
//
//   companion_cost <numpy figures> <Markdown file>
#include <x86intrin.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

#include "companion_periods.h"
#include "report.h"
#include "tick_rate.h"

namespace {

constexpr int kRounds = 15;

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Median ticks per period of each solver over the shape's periods.
std::pair<double, double> ticksPerPeriod(int n, int p) {
  const int periods = bench::companionPeriods(n * p);
  const std::vector<double> lags = bench::companionLags(n, p, periods);
  const size_t block = size_t(n) * n * p;
  bench::OwnCompanion own(n, p);
  bench::DgeevCompanion dgeev(n, p);
  std::vector<double> ownTicks, dgeevTicks;
  volatile double sink = 0.0;
  for (int round = 0; round < kRounds; ++round) {
    unsigned long long start = __rdtsc();
    for (int t = 0; t < periods; ++t) sink = sink + own.maxModulus(&lags[t * block]);
    ownTicks.push_back(double(__rdtsc() - start) / periods);
    start = __rdtsc();
    for (int t = 0; t < periods; ++t) sink = sink + dgeev.maxModulus(&lags[t * block]);
    dgeevTicks.push_back(double(__rdtsc() - start) / periods);
  }
  return {median(ownTicks), median(dgeevTicks)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: companion_cost <numpy figures> <Markdown file>\n");
    return 2;
  }
  std::map<std::pair<int, int>, double> numpySeconds;
  {
    std::ifstream in(argv[1]);
    int n = 0, p = 0;
    double seconds = 0.0;
    while (in >> n >> p >> seconds) numpySeconds[{n, p}] = seconds;
  }
  const double rate = ticksPerNanosecond();
  std::ofstream out(argv[2]);
  char rateText[16];
  std::snprintf(rateText, sizeof rateText, "%.2f", rate);
  out << "\n**companion eigenvalues against LAPACK, per period**\n\n"
      << "Time-stamp-counter cycles (" << rateText << " per ns) per period, the median of "
      << kRounds << " rounds over T periods; the ratio is this project's over dgeev's. numpy: "
      << "`linalg.eigvals` on the stack of T matrices and the largest modulus of each, the "
      << "median of 15 runs.\n\n"
      << "| n | p | n p | T | this project | dgeev, no vectors | ratio | target | "
         "numpy eigvals, stacked |\n"
      << "|---|---|---|---|---|---|---|---|---|\n";
  for (const bench::CompanionShape& shape : bench::companionShapes()) {
    const auto [own, dgeev] = ticksPerPeriod(shape.n, shape.p);
    const auto found = numpySeconds.find({shape.n, shape.p});
    const double numpy = found == numpySeconds.end() ? 0.0 : found->second * 1e9 * rate;
    const int order = shape.n * shape.p;
    ReportRow row{"", "", "", "", own / dgeev, order <= 12 ? 0.5 : order == 40 ? 1.0 : 0.0};
    char line[256];
    std::snprintf(line, sizeof line, "| %d | %d | %d | %d | %.0f | %.0f | %.2f | %s | %s |\n",
                  shape.n, shape.p, order, bench::companionPeriods(order), own, dgeev, row.ratio,
                  verdict(row).c_str(),
                  numpy > 0 ? std::to_string(int(numpy + 0.5)).c_str() : "not run");
    out << line;
    std::fprintf(stderr, "  companion cost n = %d, p = %d: %.0f against %.0f cycles\n", shape.n,
                 shape.p, own, dgeev);
  }
  return out ? 0 : 1;
}
