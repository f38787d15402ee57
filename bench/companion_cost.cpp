// The largest eigenvalue modulus of T periods' companion matrices by this
// project's routines against LAPACK's dgeev without eigenvectors on the
// same matrices, built the same way, at orders n p = 2 to 40: the ratio of
// the two, with its target, and both in time-stamp-counter cycles per
// period, so that the distance to the floor of the arithmetic is visible;
// numpy's stacked eigvals beside them (seconds per period, read from the
// file bench/companion_numpy.py writes). Each side runs all T periods of a
// shape in turn, 15 rounds interleaved; the median round counts. A second
// table runs all T periods at once in vector lanes, on each lane path the
// CPU has, interleaved in the same way with dgeev, and counts how busy
// the lanes were.
//
//   companion_cost <numpy figures> <Markdown file>
#include <x86intrin.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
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

struct LaneFigures {
  double dgeev;
  std::vector<double> ticks;  // per lane path measured
  LaneCounts counts;          // of the last path
};

const LanePath kLanePaths[] = {LanePath::kScalar, LanePath::kAvx2, LanePath::kEightOnAvx2,
                               LanePath::kAvx512};

// Median ticks per period of dgeev and of each lane path the CPU runs
// (0 for the others).
LaneFigures laneTicksPerPeriod(int n, int p) {
  const int periods = bench::companionPeriods(n * p);
  const std::vector<double> lags = bench::companionLags(n, p, periods);
  const size_t block = size_t(n) * n * p;
  bench::LanesCompanion lanes(n, p, periods);
  bench::DgeevCompanion dgeev(n, p);
  std::vector<std::vector<double>> ticks(std::size(kLanePaths));
  std::vector<double> dgeevTicks;
  LaneFigures figures{};
  volatile double sink = 0.0;
  for (int round = 0; round < kRounds; ++round) {
    for (size_t k = 0; k < std::size(kLanePaths); ++k) {
      if (!cpuRuns(kLanePaths[k])) continue;
      const unsigned long long start = __rdtsc();
      sink = sink + lanes.sumOfModuli(kLanePaths[k], lags.data());
      ticks[k].push_back(double(__rdtsc() - start) / periods);
    }
    const unsigned long long start = __rdtsc();
    for (int t = 0; t < periods; ++t) sink = sink + dgeev.maxModulus(&lags[t * block]);
    dgeevTicks.push_back(double(__rdtsc() - start) / periods);
  }
  figures.dgeev = median(dgeevTicks);
  for (const auto& t : ticks) figures.ticks.push_back(t.empty() ? 0.0 : median(t));
  const LanePath widest = cpuRuns(LanePath::kAvx512) ? LanePath::kAvx512 : LanePath::kEightOnAvx2;
  sink = sink + lanes.sumOfModuli(widest, lags.data(), &figures.counts);
  return figures;
}

std::string ratioCell(double ticks, double dgeev, double target) {
  if (ticks == 0.0) return "not on this CPU | |";
  const ReportRow row{"", "", "", "", ticks / dgeev, target};
  char cell[96];
  std::snprintf(cell, sizeof cell, "%.0f | %.2f | %s", ticks, row.ratio, verdict(row).c_str());
  return cell;
}

void writeLaneTable(std::ofstream& out) {
  out << "\n**companion eigenvalues in vector lanes, per period**\n\n"
      << "All T periods in one call of the lanes' routine on each path, the median of " << kRounds
      << " rounds interleaved with dgeev's (cycles per period, the ratio over dgeev's). Lanes "
      << "busy: of the 8 lanes, those with a double-shift step in a round on average, and the "
      << "share of the columns the lanes' steps span that were a lane's own.\n\n"
      << "| n p | n | p | dgeev | scalar | ratio | target | 4 lanes, AVX2 | ratio | target | "
         "8 lanes as AVX2 | ratio | target | 8 lanes, AVX-512 | ratio | target | lanes busy |\n"
      << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const bench::CompanionShape& shape : bench::companionShapes()) {
    const int order = shape.n * shape.p;
    const LaneFigures f = laneTicksPerPeriod(shape.n, shape.p);
    // The 8-lane logic compiled for AVX2 is AVX2 code: it has the AVX2
    // path's target, and the AVX-512 code the wider one.
    const double wideTarget = order == 2 ? 0.3 : order >= 4 && order <= 12 ? 0.25 : 0.0;
    const double avx2Target = order >= 4 && order <= 12 ? 0.35 : 0.0;
    const double busy = f.counts.rounds == 0 ? 0.0 : double(f.counts.chasingLanes) / f.counts.rounds;
    const double own = f.counts.sharedColumns == 0
                           ? 0.0
                           : double(f.counts.laneColumns) / f.counts.sharedColumns;
    char line[512];
    std::snprintf(line, sizeof line, "| %d | %d | %d | %.0f | %s | %s | %s | %s | %.1f, %.0f %% |\n",
                  order, shape.n, shape.p, f.dgeev, ratioCell(f.ticks[0], f.dgeev, 0.0).c_str(),
                  ratioCell(f.ticks[1], f.dgeev, avx2Target).c_str(),
                  ratioCell(f.ticks[2], f.dgeev, avx2Target).c_str(),
                  ratioCell(f.ticks[3], f.dgeev, wideTarget).c_str(), busy, 100.0 * own);
    out << line;
    std::fprintf(stderr, "  companion lanes n = %d, p = %d: %s", shape.n, shape.p, line);
  }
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
  writeLaneTable(out);
  return out ? 0 : 1;
}
