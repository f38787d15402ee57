// tvvar_maxmod_mex and tvvar_stable_mex through the standalone host: the
// 3-D input and its 2-D storage form, the optional bound, the mixed
// results (a scalar and a row; two scalars) for every output count, and a
// fault at every allocation and poll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/module_harness.h"

namespace {

using testing_support::Inputs;
using testing_support::valuesOf;

// Two periods of a VAR(1) in two variables: moduli 0.5 and 1.2.
const std::vector<double> kPeriods = {0.5, 0.2, 0, 0.3, 0.9, 0, 0.4, -1.2};

mxArray* array(const std::vector<double>& values, std::vector<mwSize> extents) {
  mxArray* a = mxCreateNumericArray(extents.size(), extents.data(), mxDOUBLE_CLASS, mxREAL);
  for (size_t k = 0; k < values.size(); ++k) mxGetPr(a)[k] = values[k];
  return a;
}

class TvvarGateway : public ::testing::Test {
 protected:
  mexhost::ModuleFile maxmod{testing_support::modulePath("tvvar_maxmod")};
  mexhost::ModuleFile stable{testing_support::modulePath("tvvar_stable")};
};

TEST_F(TvvarGateway, ThreeDimensionsAndTheirTwoDimensionalStorageReadAlike) {
  for (const std::vector<mwSize>& extents : {std::vector<mwSize>{2, 2, 2}, {2, 4}}) {
    for (int nlhs : {0, 1, 2}) {
      Inputs in;
      in.add(array(kPeriods, extents)).scalar(1);
      const long live = mexhostLiveAllocations();
      mexhost::CallResult r = maxmod.call(nlhs, in.list());
      ASSERT_TRUE(r.ok) << r.message;
      ASSERT_EQ(size_t(nlhs > 1 ? 2 : 1), r.outputs.size());
      EXPECT_EQ(1u, mxGetNumberOfElements(r.outputs[0]));
      EXPECT_NEAR(1.2, valuesOf(r.outputs[0])[0], 1e-15);
      if (nlhs == 2) {
        EXPECT_EQ(1u, mxGetM(r.outputs[1]));
        ASSERT_EQ(2u, mxGetN(r.outputs[1]));
        EXPECT_NEAR(0.5, valuesOf(r.outputs[1])[0], 1e-15);
        EXPECT_EQ(valuesOf(r.outputs[0])[0], valuesOf(r.outputs[1])[1]);
      }
      mexhost::destroyOutputs(r);
      EXPECT_EQ(live, mexhostLiveAllocations()) << nlhs << " outputs";
    }
  }
}

TEST_F(TvvarGateway, BoundIsOneWhenLeftOut) {
  const std::vector<double> inside = {0.5, 0.2, 0, 0.3, 0.9, 0, 0.4, -0.95};
  struct Case {
    std::vector<double> bound;  // empty: left out
    double ok, first;
  };
  for (const Case& c : {Case{{}, 1, 0}, Case{{1}, 1, 0}, Case{{0.9}, 0, 2}, Case{{0.5}, 0, 1}}) {
    Inputs in;
    in.add(array(inside, {2, 2, 2})).scalar(1);
    if (!c.bound.empty()) in.scalar(c.bound[0]);
    mexhost::CallResult r = stable.call(2, in.list());
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(2u, r.outputs.size());
    EXPECT_EQ(c.ok, valuesOf(r.outputs[0])[0]);
    EXPECT_EQ(c.first, valuesOf(r.outputs[1])[0]);
    mexhost::destroyOutputs(r);
  }
}

TEST_F(TvvarGateway, EveryAllocationFailureAndInterruptEndsCleanly) {
  for (mexhost::ModuleFile* module : {&maxmod, &stable}) {
    Inputs in;
    in.add(array(kPeriods, {2, 2, 2})).scalar(1);
    EXPECT_GE(testing_support::sweepAllocationFailures(*module, 2, in), 1);
    // The argument copies, then one poll per period walked (stable stops
    // at period 2 of 2 without polling).
    EXPECT_GE(testing_support::sweepInterrupts(*module, 2, in), module == &maxmod ? 4 : 3);
  }
}

}  // namespace
