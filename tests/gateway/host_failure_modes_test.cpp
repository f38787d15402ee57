// The two ways the standalone host ends a call, whichever the test run
// started in: with its C++ exception and null from a refused allocation
// (the default), and in MATLAB's failure mode, where nothing returns null
// and the host's error unwinds through the module (on Windows a foreign
// structured exception). In both, the module's own error and a refused
// allocation end the call as the mode says, nothing is left alive, and
// the next call works.
#include <gtest/gtest.h>

#include "support/module_harness.h"

namespace {

using testing_support::CallOutcome;
using testing_support::settle;

class HostFailureMode : public ::testing::TestWithParam<bool> {};

TEST_P(HostFailureMode, EndsTheCallAndTheNextOneWorks) {
  const bool started = mexhostMatlabFailures();
  mexhostUseMatlabFailures(GetParam());
  {
    mexhost::ModuleFile module(testing_support::modulePath("tilmar"));
    testing_support::Inputs inputs;
    inputs.column({0.5, 0.5}).scalar(1);
    const int64_t live = mexhostLiveAllocations();

    const CallOutcome noArguments = settle(module.call(1, {}));
    EXPECT_EQ("EMLRT:runTime:WrongNumberOfInputs", noArguments.identifier);
    mexhostResetCounters();
    mexhostFailAllocationAt(1);
    const CallOutcome refused = settle(module.call(2, inputs.list()));
    mexhostFailAllocationAt(0);
    EXPECT_EQ(testing_support::allocationFailureId(), refused.identifier) << refused.describe();
    EXPECT_EQ(live, mexhostLiveAllocations());

    const CallOutcome next = settle(module.call(2, inputs.list()));
    EXPECT_TRUE(next.ok) << next.describe();
    EXPECT_EQ(live, mexhostLiveAllocations());
  }
  mexhostUseMatlabFailures(started);
}

INSTANTIATE_TEST_SUITE_P(BothModes, HostFailureMode, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "MatlabMode" : "HostException";
                         });

}  // namespace
