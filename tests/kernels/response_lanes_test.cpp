// The responses of many dates at once in vector lanes: every lane path
// the CPU runs gives, date by date, the bits of the one-date recursion,
// with and without an impact matrix, with coefficients alike along the
// horizon or moving with it, for dates fewer than the lanes and not a
// multiple of them (those left over are the caller's), and gives the
// model back to the caller when its work does not fit.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "lanes/lane_path.h"
#include "tvvar/response_lanes/response_lane_paths.h"

namespace {

using BatchFunction = int32_T (*)(const CallFrame*, const DatedResponses&, real_T*, real_T*,
                                  int64_t);

struct Path {
  LanePath path;
  BatchFunction batches;
  int32_T width;
};

const Path kPaths[] = {{LanePath::kAvx2, propagateDatesInFourLanes, 4},
                       {LanePath::kEightOnAvx2, propagateDatesInEightOnAvx2Lanes, 8},
                       {LanePath::kAvx512, propagateDatesInEightLanes, 8}};

std::vector<double> uniform(size_t count, unsigned seed, double scale) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> draw(-scale, scale);
  std::vector<double> values(count);
  for (double& v : values) v = draw(generator);
  return values;
}

TEST(ResponseLanes, EveryLaneGivesTheOneDateRecursionsBits) {
  struct Case {
    int32_T n, p, H, T;
    bool evolving, impact;
  };
  // Where one register holds a batch's lanes, dates go in pairs of batches
  // and then one batch (T = 12, 13 with n = 1, 3, 7); n = 6 is too large
  // for a pair's sums in registers, and goes batch by batch.
  const Case cases[] = {
      {3, 2, 40, 13, false, true}, {3, 2, 40, 8, true, false}, {1, 1, 6, 5, false, false},
      {1, 2, 6, 12, true, false},  {7, 2, 4, 6, true, true},   {7, 2, 4, 13, true, true},
      {6, 2, 5, 9, true, true},    {4, 3, 7, 3, true, true},   {2, 5, 3, 17, true, true},
      {5, 1, 0, 9, false, true},
  };
  const CallFrame root{nullptr, nullptr, nullptr};
  for (const Case& c : cases) {
    const int64_t block = int64_t(c.n) * c.n;
    const int64_t periodLength = block * c.p;
    // An evolving date t takes step h's coefficients from period t + h - 1.
    const int32_T periods = c.evolving ? c.T + c.H : c.T;
    const std::vector<double> A = uniform(size_t(periodLength * periods), 3 + c.n, 0.5);
    const std::vector<double> S = uniform(size_t(block * c.T), 9, 1.0);
    const DatedResponses dates{c.n, c.p, c.H, c.T, A.data(), periodLength,
                               c.evolving ? periodLength : 0, c.impact ? S.data() : nullptr,
                               block};
    const int64_t perDate = block * (c.H + 1);
    std::vector<double> expected(size_t(perDate * c.T));
    for (int32_T t = 0; t < c.T; ++t) {
      propagateResponses(&root, c.n, c.p, c.H, {A.data() + periodLength * t, dates.stepStride},
                         c.impact ? S.data() + block * t : nullptr,
                         expected.data() + perDate * t);
    }
    const std::string what = "n = " + std::to_string(c.n) + ", p = " + std::to_string(c.p) +
                             ", T = " + std::to_string(c.T);
    for (const Path& path : kPaths) {
      if (!cpuRuns(path.path)) continue;
      std::vector<double> Phi(expected.size(), -7.0), work(4096);
      const int32_T done = path.batches(&root, dates, Phi.data(), work.data(), 4096);
      EXPECT_EQ(c.T / path.width * path.width, done) << what;
      EXPECT_EQ(0, std::memcmp(expected.data(), Phi.data(), sizeof(double) * perDate * done))
          << what << ", " << path.width << " lanes";
      for (size_t e = size_t(perDate * done); e < Phi.size(); ++e) ASSERT_EQ(-7.0, Phi[e]);
      // Too little work: nothing done, nothing written.
      std::vector<double> untouched(expected.size(), -7.0);
      EXPECT_EQ(0, path.batches(&root, dates, untouched.data(), work.data(), 8));
      EXPECT_EQ(std::vector<double>(expected.size(), -7.0), untouched);
    }
  }
}

}  // namespace
