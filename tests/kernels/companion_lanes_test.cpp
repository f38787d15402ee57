// The companion eigenvalue routine in vector lanes: every lane of every
// path the CPU runs gives the scalar routine's bits, eigenvalue by
// eigenvalue, on the accuracy table's cases and on random periods of
// every order from 2 to 40, with batches of any length (shorter than the
// lanes, not a multiple of them); with exceptional shifts, isolated
// eigenvalues, the periods left to the scalar routine, and iterations that
// give up at different sweeps; and the early stop.
#include "eigenvalues/hessenberg_qr_lanes/companion_max_moduli.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "eigenvalues/hessenberg_qr/companion_eigenvalues.h"
#include "eigenvalues/hessenberg_qr/real_eigenvalue_steps.h"

namespace {

struct TruthCase {
  const char* what;
  int32_T n;
  int32_T p;
  std::vector<double> lags;
  double radius;
  double condition;
};

const std::vector<TruthCase> kTruth = {
#include "companion_truth.inc"
};

constexpr LanePath kVectorPaths[] = {LanePath::kAvx2, LanePath::kEightOnAvx2, LanePath::kAvx512};

const char* nameOf(LanePath path) {
  switch (path) {
    case LanePath::kAvx2:
      return "avx2";
    case LanePath::kEightOnAvx2:
      return "8 lanes on avx2";
    case LanePath::kAvx512:
      return "avx512";
    case LanePath::kScalar:
      break;
  }
  return "scalar";
}

// The scalar routine's eigenvalues of one period (wr then wi), and its
// verdict; with an iteration limit of its own when `limit` > 0, through the
// scalar steps the driver is made of.
bool scalarEigenvalues(const double* lags, int32_T n, int32_T p, int64_t limit,
                       std::vector<double>& values) {
  const int32_T order = n * p;
  values.assign(2 * order, 0.0);
  std::vector<double> work(companionWorkLength(n, p));
  if (limit == 0) {
    return companionEigenvalues(lags, n, p, work.data(), values.data(), values.data() + order);
  }
  const OneBasedMatrix a{work.data(), order};
  for (int32_T j = 1; j <= order; ++j) {
    for (int32_T i = 1; i <= order; ++i) a(i, j) = 0.0;
    for (int32_T i = 1; i <= n; ++i) a(i, j) = lags[(i - 1) + (j - 1) * n];
    if (j + n <= order) a(j + n, j) = 1.0;
  }
  double* scratch = work.data() + order * order;
  int32_T ilo = 1, ihi = order;
  balanceForEigenvalues(work.data(), order, order, scratch, &ilo, &ihi);
  for (int32_T i = 1; i <= order; ++i) {
    if (i < ilo || i > ihi) values[i - 1] = a(i, i);
  }
  reduceToHessenberg(work.data(), order, order, ilo, ihi, scratch);
  return hessenbergEigenvalues(work.data(), order, ilo, ihi, values.data(), values.data() + order,
                               limit);
}

// T periods of one order in one array.
struct Batch {
  std::string what;
  int32_T n, p;
  std::vector<double> lags;
  int32_T periods() const { return int32_T(lags.size() / (size_t(n) * n * p)); }
};

struct Outcome {
  std::vector<double> moduli;
  std::vector<double> eigenvalues;
  PeriodRunEnd end;
};

Outcome runOn(LanePath path, const Batch& b, int64_t limit, bool stops = false, double bound = 1.0) {
  const int32_T order = b.n * b.p;
  Outcome out;
  out.moduli.assign(b.periods(), -1.0);
  out.eigenvalues.assign(size_t(b.periods()) * 2 * order, 0.0);
  std::vector<double> work(companionLanesWorkLength(b.n, b.p));
  const PeriodRun run{b.lags.data(), b.n, b.p, b.periods(), stops, bound, limit,
                      out.moduli.data(), out.eigenvalues.data()};
  out.end = companionMaxModuli(path, run, work.data());
  return out;
}

bool sameBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

// Every lane against the scalar routine, period by period, bit for bit;
// returns the periods that did not converge.
int expectScalarBits(const Batch& b, int64_t limit) {
  const int32_T order = b.n * b.p;
  const Outcome scalar = runOn(LanePath::kScalar, b, limit);
  EXPECT_EQ(b.periods(), scalar.end.stop);
  int failed = 0;
  for (int32_T t = 0; t < b.periods(); ++t) {
    std::vector<double> values;
    const bool converged = scalarEigenvalues(&b.lags[size_t(t) * b.n * order], b.n, b.p, limit,
                                             values);
    failed += !converged;
    EXPECT_EQ(converged, !std::isnan(scalar.moduli[t])) << b.what << ", period " << t;
    if (converged) {
      EXPECT_TRUE(std::equal(values.begin(), values.end(),
                             scalar.eigenvalues.begin() + size_t(t) * 2 * order, sameBits))
          << b.what << ", period " << t;
    }
  }
  for (LanePath path : kVectorPaths) {
    if (!cpuRuns(path)) continue;
    const Outcome lanes = runOn(path, b, limit);
    EXPECT_EQ(b.periods(), lanes.end.stop) << nameOf(path);
    EXPECT_FALSE(lanes.end.nonFinite);
    for (int32_T t = 0; t < b.periods(); ++t) {
      EXPECT_TRUE(sameBits(scalar.moduli[t], lanes.moduli[t]))
          << b.what << ", " << nameOf(path) << ", period " << t << ": " << scalar.moduli[t]
          << " against " << lanes.moduli[t];
      if (std::isnan(scalar.moduli[t])) continue;
      const auto first = size_t(t) * 2 * order;
      EXPECT_TRUE(std::equal(scalar.eigenvalues.begin() + first,
                             scalar.eigenvalues.begin() + first + 2 * order,
                             lanes.eigenvalues.begin() + first, sameBits))
          << b.what << ", " << nameOf(path) << ", period " << t;
    }
  }
  return failed;
}

std::vector<double> randomLags(std::mt19937_64& rng, int32_T n, int32_T p, int32_T periods) {
  std::normal_distribution<double> normal(0.0, 1.0);
  std::uniform_real_distribution<double> scale(0.1, 1.3);
  std::vector<double> lags;
  for (int32_T t = 0; t < periods; ++t) {
    const double s = scale(rng) / std::sqrt(double(n * p));
    for (int32_T k = 0; k < n * n * p; ++k) lags.push_back(s * normal(rng));
  }
  return lags;
}

TEST(CompanionLanes, TheAccuracyTableGivesTheScalarBitsInEveryLane) {
  std::map<std::pair<int32_T, int32_T>, Batch> byOrder;
  for (const TruthCase& c : kTruth) {
    Batch& b = byOrder[{c.n, c.p}];
    b.what = "table, n = " + std::to_string(c.n) + ", p = " + std::to_string(c.p);
    b.n = c.n;
    b.p = c.p;
    b.lags.insert(b.lags.end(), c.lags.begin(), c.lags.end());
  }
  for (const auto& entry : byOrder) expectScalarBits(entry.second, 0);
}

TEST(CompanionLanes, RandomPeriodsOfEveryOrderGiveTheScalarBits) {
  std::mt19937_64 rng(36);
  // Batches shorter than the lanes, a multiple of them, and neither.
  const int32_T lengths[] = {1, 3, 8, 13, 37};
  for (int32_T order = 2; order <= 40; ++order) {
    for (int32_T n = 1; n <= order; ++n) {
      if (order % n != 0 || (n != 1 && n != order && n != 2 && n != 3)) continue;
      const int32_T p = order / n;
      const int32_T periods = lengths[(order + n) % 5];
      const Batch b{"random, n = " + std::to_string(n) + ", p = " + std::to_string(p), n, p,
                    randomLags(rng, n, p, periods)};
      expectScalarBits(b, 0);
    }
  }
}

// Past the largest order the lanes take, every path runs the periods one
// at a time in the work of one matrix: a VAR of order 20000 must not need
// the work of eight.
TEST(CompanionLanes, LargeOrdersRunOnePeriodAtATimeInOneMatrixOfWork) {
  EXPECT_EQ(companionWorkLength(1, 20000) + 2 * 20000, companionLanesWorkLength(1, 20000));
  EXPECT_EQ(companionWorkLength(5, 13) + 2 * 65, companionLanesWorkLength(5, 13));
  EXPECT_GT(companionLanesWorkLength(8, 8), companionWorkLength(8, 8) + 2 * 64);
  std::mt19937_64 rng(65);
  expectScalarBits({"random, n = 5, p = 13", 5, 13, randomLags(rng, 5, 13, 5)}, 0);
}

TEST(CompanionLanes, RarePathsGiveTheScalarBitsBesideOrdinaryPeriods) {
  // Periods between ordinary ones: the cyclic shift, which needs the
  // exceptional shifts; one whose iteration needs the second exceptional
  // shift; zero columns (isolated eigenvalues); periods far beyond the
  // balancing's range (the scalar driver's); tiny entries whose reflectors
  // are rescaled (the scalar routine for that period).
  std::mt19937_64 rng(7);
  for (int32_T order : {2, 4, 6, 9}) {
    const int32_T n = 1, p = order;
    std::vector<double> lags;
    const auto ordinary = [&] {
      const auto r = randomLags(rng, n, p, 1);
      lags.insert(lags.end(), r.begin(), r.end());
    };
    const auto period = [&](auto fill) {
      std::vector<double> one(order, 0.0);
      fill(one);
      lags.insert(lags.end(), one.begin(), one.end());
    };
    ordinary();
    period([&](std::vector<double>& a) { a[order - 1] = 1.0; });
    ordinary();
    period([&](std::vector<double>& a) { a[order - 1] = 1.0, a[0] = 1e-9; });
    period([&](std::vector<double>& a) { a[0] = 0.5; });
    ordinary();
    period([&](std::vector<double>& a) {
      for (int32_T k = 0; k < order; ++k) a[k] = 0x1p600 * (k + 1);
    });
    period([&](std::vector<double>& a) {
      for (int32_T k = 0; k < order; ++k) a[k] = 0x1p-700 * (k % 2 ? 1 : -3);
    });
    ordinary();
    expectScalarBits({"rare, order " + std::to_string(order), n, p, lags}, 0);
  }
  // Systems reduced in lanes, beside periods that are not: an exact zero in
  // the last lag's first column changes that column's profile (reduced
  // alone), a zero last column isolates an eigenvalue (a block of its own).
  for (const auto& [n, p] : {std::pair{2, 2}, std::pair{3, 2}}) {
    std::vector<double> lags = randomLags(rng, n, p, 9);
    const size_t block = size_t(n) * n * p;
    lags[2 * block + size_t(n) * n * (p - 1) + n - 1] = 0.0;
    for (int32_T i = 0; i < n; ++i) lags[5 * block + block - 1 - i] = 0.0;
    expectScalarBits({"reduced apart, n = " + std::to_string(n), n, p, lags}, 0);
  }
  // Tiny entries of a one-lag system: no identity, the reflectors rescale.
  std::vector<double> tiny = randomLags(rng, 3, 1, 9);
  for (int k = 9; k < 18; ++k) tiny[k] *= 0x1p-505;
  expectScalarBits({"tiny one-lag system", 3, 1, tiny}, 0);
}

TEST(CompanionLanes, IterationsThatGiveUpAtDifferentSweepsGiveNaNInTheirLanesOnly) {
  std::mt19937_64 rng(11);
  for (int64_t limit : {2, 4, 9, 21}) {
    for (int32_T order : {5, 12, 24}) {
      const Batch b{"limit " + std::to_string(limit) + ", order " + std::to_string(order), 1,
                    order, randomLags(rng, 1, order, 19)};
      const int failed = expectScalarBits(b, limit);
      if (limit == 2) {
        EXPECT_GT(failed, 0) << b.what;
      }
      if (limit == 21) {
        EXPECT_LT(failed, b.periods()) << b.what;
      }
    }
  }
}

TEST(CompanionLanes, StopsAtTheFirstPeriodNotBelowTheBoundWithinOneBatch) {
  std::mt19937_64 rng(5);
  const int32_T n = 2, p = 3, periods = 60;
  Batch b{"stop", n, p, randomLags(rng, n, p, periods)};
  const Outcome all = runOn(LanePath::kScalar, b, 0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double bound : {0.9, 1.1, 1.5}) {
    int32_T first = periods;
    for (int32_T t = 0; t < periods && first == periods; ++t)
      if (!(all.moduli[t] < bound)) first = t;
    for (LanePath path : {LanePath::kScalar, LanePath::kAvx2, LanePath::kEightOnAvx2,
                          LanePath::kAvx512}) {
      if (!cpuRuns(path)) continue;
      const Outcome o = runOn(path, b, 0, true, bound);
      EXPECT_EQ(first, o.end.stop) << nameOf(path) << ", bound " << bound;
      int computedAfter = 0;
      for (int32_T t = 0; t < periods; ++t) {
        if (t <= first) {
          EXPECT_TRUE(sameBits(all.moduli[t], o.moduli[t])) << t;
        }
        if (t > first) computedAfter += o.moduli[t] != -1.0;
      }
      EXPECT_LE(computedAfter, path == LanePath::kAvx2 ? 3 : 7) << nameOf(path);
    }
  }
  // A non-finite period stops the run unless a failing one comes first.
  Batch withNaN = b;
  withNaN.lags[size_t(20) * n * n * p + 4] = nan;
  for (LanePath path : {LanePath::kScalar, LanePath::kAvx2, LanePath::kEightOnAvx2}) {
    if (!cpuRuns(path)) continue;
    const Outcome o = runOn(path, withNaN, 0, true, 10.0);
    EXPECT_EQ(20, o.end.stop) << nameOf(path);
    EXPECT_TRUE(o.end.nonFinite) << nameOf(path);
    const Outcome early = runOn(path, withNaN, 0, true, 0.0);
    EXPECT_EQ(0, early.end.stop) << nameOf(path);
    EXPECT_FALSE(early.end.nonFinite) << nameOf(path);
    const Outcome noBound = runOn(path, withNaN, 0);
    EXPECT_EQ(20, noBound.end.stop) << nameOf(path);
    EXPECT_TRUE(noBound.end.nonFinite) << nameOf(path);
  }
}

TEST(LanePathChoice, TheSettingForcesAPathAndFallsBackToWhatTheCpuHas) {
  struct Case {
    const char* setting;
    bool avx2, avx512;
    LanePath path;
    bool fallback;
  };
  const Case cases[] = {
      {nullptr, true, true, LanePath::kAvx512, false},
      {"", true, false, LanePath::kAvx2, false},
      {nullptr, false, false, LanePath::kScalar, false},
      {"scalar", true, true, LanePath::kScalar, false},
      {"avx2", true, true, LanePath::kAvx2, false},
      {"avx512", true, true, LanePath::kAvx512, false},
      {"avx512", true, false, LanePath::kEightOnAvx2, true},
      {"avx512", false, false, LanePath::kScalar, true},
      {"avx2", false, false, LanePath::kScalar, true},
      {"sse", true, false, LanePath::kAvx2, true},
  };
  for (const Case& c : cases) {
    bool fallback = !c.fallback;
    EXPECT_EQ(int(c.path), int(lanePathFor(c.setting, c.avx2, c.avx512, &fallback)))
        << (c.setting ? c.setting : "(none)") << c.avx2 << c.avx512;
    EXPECT_EQ(c.fallback, fallback) << (c.setting ? c.setting : "(none)");
  }
}

}  // namespace
