#include "coefficients/weight_recursion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mexhost.h"
#include "support/expect_error.h"
#include "support/host_polls.h"
#include "support/same_bits.h"

namespace {

using testing_support::captureError;
using testing_support::expectSameBits;

const BoundsSiteInfo kWindow = {-1, -1, 17, 28, "beta", "recursion", "", 0};
const BoundsSiteInfo kTarget = {-1, -1, 17, 9, "beta", "recursion", "", 0};
const BoundsSiteInfo kTail = {-1, -1, 19, 30, "beta", "recursion", "", 0};
const WeightRecursionSites kSites = {kWindow, kTarget, kTail};
const CallFrame kRoot{nullptr, nullptr, nullptr};

// A period's coefficients and its row of `length` weights, the unit
// weight at position `unit`.
struct Period {
  std::vector<double> phi;
  std::vector<double> weights;
  int unit;
  int64_t last;

  Period(std::vector<double> coefficients, int length, int64_t lastPosition)
      : phi(std::move(coefficients)), weights(size_t(length), 0.0),
        unit(int(phi.size())), last(lastPosition) {
    weights[size_t(unit) - 1] = 1.0;
  }

  WeightRecursionRow row() {
    return {{phi.data(), 1, int32_T(phi.size())}, weights.data(), int32_T(weights.size()),
            unit, last};
  }
};

// Runs the periods together and each on its own; both must fill the same
// positions with the same bits.
void expectTogetherAsAlone(std::vector<Period> periods) {
  std::vector<Period> alone = periods;
  std::vector<WeightRecursionRow> rows;
  for (Period& period : periods) rows.push_back(period.row());
  std::vector<int32_T> filled(periods.size());
  expandWeightRecursions(&kRoot, kSites, rows.data(), int32_T(rows.size()), filled.data());
  for (size_t r = 0; r < periods.size(); ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    EXPECT_EQ(expandWeightRecursion(&kRoot, kSites, alone[r].row()), filled[r]);
    expectSameBits(alone[r].weights, periods[r].weights);
  }
}

// Rows of one shape run in lock-step; they stop at different positions:
// dying out fast or slowly, oscillating (the full tail mean is formed
// while the oldest weight is not the largest), never (a unit root, a NaN),
// and at once (no lags to carry the unit weight).
TEST(WeightRecursion, RowsTakenTogetherStopWhereEachStopsAlone) {
  const int length = 2 + 150;
  const std::vector<std::vector<double>> coefficients = {
      {0.3, 0.2}, {0.5, 0.45}, {0.2, -0.5}, {0.5, 0.5},
      {0.1, std::nan("")}, {0.0, 0.0}, {-0.9, -0.05}, {1.5, -0.9}};
  std::vector<Period> periods;
  for (const std::vector<double>& phi : coefficients) periods.emplace_back(phi, length, length);
  expectTogetherAsAlone(periods);
  // A group smaller than the largest.
  periods.erase(periods.begin() + 3, periods.end());
  expectTogetherAsAlone(periods);
}

// Rows of different shapes run one after another.
TEST(WeightRecursion, RowsOfDifferentShapesRunOneAfterAnother) {
  expectTogetherAsAlone({Period({0.5, 0.45}, 80, 80), Period({0.5, 0.45}, 80, 30),
                         Period({0.4, 0.3, 0.2}, 60, 60)});
}

// A row whose steps would pass its end fails at the same check as alone,
// and the rows before it are expanded first.
TEST(WeightRecursion, ARowThatWouldLeaveItsWeightsFailsAsAlone) {
  Period alone({0.5, 0.5}, 40, 41);
  RuntimeError single = captureError([&] { expandWeightRecursion(&kRoot, kSites, alone.row()); });
  EXPECT_EQ(&kTarget, single.siteRecord);

  std::vector<Period> periods = {Period({0.3, 0.2}, 40, 40), Period({0.5, 0.5}, 40, 41)};
  std::vector<WeightRecursionRow> rows = {periods[0].row(), periods[1].row()};
  int32_T filled[2];
  RuntimeError together = captureError(
      [&] { expandWeightRecursions(&kRoot, kSites, rows.data(), 2, filled); });
  EXPECT_STREQ(single.identifier, together.identifier);
  EXPECT_EQ(&kTarget, together.siteRecord);
  Period first({0.3, 0.2}, 40, 40);
  EXPECT_EQ(expandWeightRecursion(&kRoot, kSites, first.row()), filled[0]);
  expectSameBits(first.weights, periods[0].weights);
}

// A mean of the window exactly at the limit does not stop the steps. The
// row carries nothing (phi = 0) from its unit weight at position 15, so
// every window up to position 30 holds that one weight and zeros: a unit
// weight of window * limit gives the limit itself and the steps go on
// until it has left the window; one just below stops at the first window.
TEST(WeightRecursion, AMeanAtTheLimitDoesNotStop) {
  const double atLimit = kWeightTailWindow * kWeightTailLimit;
  const struct {
    double unitWeight;
    int32_T filled;
  } cases[] = {{atLimit, 2 * kWeightTailWindow - 1}, {std::nextafter(atLimit, 0.0), kWeightTailWindow}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unitWeight);
    std::vector<double> phi = {0.0};
    std::vector<std::vector<double>> weights(2, std::vector<double>(40, 0.0));
    std::vector<WeightRecursionRow> rows;
    for (std::vector<double>& w : weights) {
      w[14] = c.unitWeight;
      rows.push_back({{phi.data(), 1, 1}, w.data(), 40, 15, 40});
    }
    EXPECT_EQ(c.filled, expandWeightRecursion(&kRoot, kSites, rows[0]));
    int32_T filled = 0;
    expandWeightRecursions(&kRoot, kSites, &rows[1], 1, &filled);
    EXPECT_EQ(c.filled, filled);
  }
}

// Which way the rows ran shows in the positions filled when an interrupt
// at the third poll ends the expansion: rows of one shape take each
// position together (two steps of the first row, one of the second),
// rows of different shapes one after another (three steps of the first).
TEST(WeightRecursion, RowsOfOneShapeRunInLockStep) {
  const struct {
    const char* what;
    int64_t secondLast;
    int firstFilled, secondFilled;
  } cases[] = {{"one shape", 60, 2, 1}, {"different last positions", 59, 3, 0}};
  const testing_support::HostPolls polls;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Period> periods = {Period({0.5, 0.45}, 60, 60), Period({0.3, 0.2}, 60, c.secondLast)};
    std::vector<WeightRecursionRow> rows = {periods[0].row(), periods[1].row()};
    int32_T filled[2];
    mexhostResetInterrupts();
    mexhostInterruptAtPoll(3);
    RuntimeError error = captureError(
        [&] { expandWeightRecursions(&kRoot, kSites, rows.data(), 2, filled); });
    mexhostResetInterrupts();
    EXPECT_STREQ("EMLRT:runTime:UserInterrupt", error.identifier);
    auto stepsFilled = [](const Period& p) {
      int n = 0;
      for (size_t k = size_t(p.unit); k < p.weights.size(); ++k) n += p.weights[k] != 0.0;
      return n;
    };
    EXPECT_EQ(c.firstFilled, stepsFilled(periods[0]));
    EXPECT_EQ(c.secondFilled, stepsFilled(periods[1]));
  }
}

}  // namespace
