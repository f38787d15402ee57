// tvvar_irf_mex, tvvar_irf_evolving_mex and tvvar_forecast_mex through the
// standalone host: the 4-D responses handed over with all their extents
// (trailing singletons dropped as the hosts do), S left out, given as []
// or per date, A's 2-D storage form, the path's shape, and a fault at every allocation and poll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/module_harness.h"

namespace {

using testing_support::Inputs;
using testing_support::valuesOf;

// Three periods of a VAR(1) in two variables.
const std::vector<double> kPeriods = {0.5, 0.25, 0, 0.5, 0.9, 0, 0.4, -1.2, 0.1, 0.1, 0.1, 0.1};

mxArray* array(const std::vector<double>& values, std::vector<mwSize> extents) {
  mxArray* a = mxCreateNumericArray(extents.size(), extents.data(), mxDOUBLE_CLASS, mxREAL);
  for (size_t k = 0; k < values.size(); ++k) mxGetPr(a)[k] = values[k];
  return a;
}

std::vector<mwSize> extentsOf(const mxArray* a) {
  const mwSize* d = mxGetDimensions(a);
  return std::vector<mwSize>(d, d + mxGetNumberOfDimensions(a));
}

class TvvarResponseGateway : public ::testing::Test {
 protected:
  mexhost::ModuleFile irf{testing_support::modulePath("tvvar_irf")};
  mexhost::ModuleFile evolving{testing_support::modulePath("tvvar_irf_evolving")};
  mexhost::ModuleFile forecast{testing_support::modulePath("tvvar_forecast")};
};

// The first result of a call that must succeed; nothing else stays alive.
std::pair<std::vector<mwSize>, std::vector<double>> resultOf(mexhost::ModuleFile& module, int nlhs,
                                                             const Inputs& in) {
  const long live = mexhostLiveAllocations();
  mexhost::CallResult r = module.call(nlhs, in.list());
  EXPECT_TRUE(r.ok) << r.message;
  if (!r.ok || r.outputs.empty()) return {};
  auto result = std::make_pair(extentsOf(r.outputs[0]), valuesOf(r.outputs[0]));
  mexhost::destroyOutputs(r);
  EXPECT_EQ(live, mexhostLiveAllocations());
  return result;
}

TEST_F(TvvarResponseGateway, ResponsesKeepEveryExtent) {
  struct Case {
    mexhost::ModuleFile* module;
    double H;
    std::vector<mwSize> extents;
  };
  for (const Case& c : {Case{&irf, 2, {2, 2, 3, 3}}, Case{&irf, 0, {2, 2, 1, 3}},
                        Case{&evolving, 2, {2, 2, 3}}, Case{&evolving, 3, {2, 2, 4, 0}}}) {
    for (int nlhs : {0, 1}) {
      Inputs in;
      in.add(array(kPeriods, {2, 2, 3})).scalar(1).scalar(c.H).matrix({}, 0, 0);
      EXPECT_EQ(c.extents, resultOf(*c.module, nlhs, in).first) << "H = " << c.H;
    }
  }
}

TEST_F(TvvarResponseGateway, ImpactLeftOutIsNone) {
  Inputs without;
  without.add(array(kPeriods, {2, 2, 3})).scalar(1).scalar(4);
  Inputs empty;
  empty.add(array(kPeriods, {2, 6})).scalar(1).scalar(4).matrix({}, 0, 0);
  Inputs identity;
  identity.add(array(kPeriods, {2, 2, 3})).scalar(1).scalar(4);
  identity.add(array({1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1}, {2, 2, 3}));
  const auto left = resultOf(irf, 1, without);
  EXPECT_EQ(left, resultOf(irf, 1, empty));
  EXPECT_EQ(left, resultOf(irf, 1, identity));
  EXPECT_EQ(0.25, left.second[4 + 1]);  // Phi(2, 1, 2, 1) = A_1(2, 1) of period 1
}

TEST_F(TvvarResponseGateway, ForecastPathIsNByH) {
  Inputs in;
  in.add(array(kPeriods, {2, 2, 3})).scalar(1).matrix({}, 0, 0).column({1, 2});
  in.matrix({0, 0, 0, 0, 0, 0}, 2, 3);
  const auto path = resultOf(forecast, 1, in);
  EXPECT_EQ((std::vector<mwSize>{2, 3}), path.first);
  EXPECT_EQ(0.5 * 1 + 0.0 * 2, path.second[0]);  // y_{T+1} = A(:, :, 1) Ylast
  EXPECT_EQ(0.25 * 1 + 0.5 * 2, path.second[1]);
}

TEST_F(TvvarResponseGateway, EveryAllocationFailureAndInterruptEndsCleanly) {
  Inputs responses;
  responses.add(array(kPeriods, {2, 2, 3})).scalar(1).scalar(2).matrix({1, 0, 0, 1}, 2, 2);
  for (mexhost::ModuleFile* module : {&irf, &evolving}) {
    EXPECT_GE(testing_support::sweepAllocationFailures(*module, 1, responses), 1);
    // The argument copies, then one poll per step of every date.
    EXPECT_GE(testing_support::sweepInterrupts(*module, 1, responses), module == &irf ? 10 : 6);
  }
  Inputs path;
  path.add(array(kPeriods, {2, 2, 3})).scalar(1).matrix({}, 0, 0).column({1, 2});
  path.matrix({0, 0, 0, 0, 0, 0}, 2, 3);
  EXPECT_GE(testing_support::sweepAllocationFailures(forecast, 1, path), 1);
  EXPECT_GE(testing_support::sweepInterrupts(forecast, 1, path), 8);
}

}  // namespace
