// Every call of the module table under MATLAB's failure behaviour: the
// host call that fails (an allocation, an array's creation, a call of
// mexCallMATLAB) raises the host's error, which unwinds through the
// module's frames. Each failure is injected in a process where the module
// has raised nothing before. Every run ends with the host's error (or as
// the call ends without it, once the failure lies past the call's last
// host call), the process lives on, nothing is left alive, and the next
// call ends as the table says, making as many host calls as a second call
// makes after a first that succeeded.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "reliability/expectations.h"
#include "reliability/module_table.h"
#include "reliability/swept_calls.h"
#include "support/fresh_process.h"
#include "support/module_harness.h"

namespace {

using reliability::CallCase;

using reliability::SweptCall;

// What a run in a fresh process reports: whether its checks passed and
// the armed failure was reached, and how many host calls its first and
// second call made.
struct RunReport {
  bool checksPassed;
  bool reached;
  int64_t firstCalls;
  int64_t secondCalls;
};

testing_support::CallOutcome countedCall(const mexhost::ModuleFile& module, const CallCase& call,
                                         const testing_support::Inputs& inputs,
                                         int64_t& hostCalls) {
  const int64_t before = mexhostHostCallCount();
  testing_support::CallOutcome outcome =
      testing_support::settle(module.call(call.nlhs, inputs.list()));
  hostCalls = mexhostHostCallCount() - before;
  return outcome;
}

// Loads the module, fails the nth host call of its first call (none when
// n is 0), then calls it again without a failure. The second call must
// make as many host calls as it does after a first call that succeeded:
// what the module keeps between calls survived the host's error.
RunReport faultedRun(const SweptCall& swept, int n, int64_t cleanSecondCalls) {
  const CallCase& call = *swept.call;
  const std::string what = "host call " + std::to_string(n);
  RunReport report{};
  mexhostUseMatlabFailures(true);
  {
    mexhost::ModuleFile module(testing_support::modulePath(swept.module->word));
    testing_support::Inputs inputs;
    reliability::addArguments(inputs, call.arguments);
    const int64_t live = mexhostLiveAllocations();
    mexhostResetCounters();
    mexhostFailHostCallAt(n);
    const testing_support::CallOutcome faulted =
        countedCall(module, call, inputs, report.firstCalls);
    const std::string injected = mexhostInjectedErrorId();
    mexhostFailHostCallAt(0);
    report.reached = !injected.empty();
    if (report.reached) {
      EXPECT_FALSE(faulted.ok) << what;
      EXPECT_EQ(injected, faulted.identifier) << what << ": " << faulted.describe();
    } else {
      reliability::expectOutcome(faulted, call.expected, what + ", never reached");
    }
    EXPECT_EQ(live, mexhostLiveAllocations()) << what;
    const testing_support::CallOutcome next =
        countedCall(module, call, inputs, report.secondCalls);
    reliability::expectOutcome(next, call.expected, "the call after " + what);
    EXPECT_EQ(live, mexhostLiveAllocations()) << "the call after " << what;
    if (cleanSecondCalls >= 0) {
      EXPECT_EQ(cleanSecondCalls, report.secondCalls) << "the call after " << what;
    }
  }
  report.checksPassed = !::testing::Test::HasFailure();
  return report;
}

class HostErrorSweep : public ::testing::TestWithParam<SweptCall> {};

TEST_P(HostErrorSweep, EveryFailingHostCallEndsWithTheHostsError) {
  // A run's arguments: the host call to fail and the second call's count.
  const testing_support::FreshPiece<RunReport> run = [this](const std::string& arguments) {
    long long n = 0, cleanSecondCalls = 0;
    std::sscanf(arguments.c_str(), "%lld %lld", &n, &cleanSecondCalls);
    return faultedRun(GetParam(), int(n), cleanSecondCalls);
  };
  testing_support::servedFresh(run);

  RunReport clean{};
  std::string ended = testing_support::inFreshProcess(run, "0 -1", clean);
  ASSERT_EQ("", ended) << "the clean run";
  ASSERT_TRUE(clean.checksPassed) << "the clean run";
  ASSERT_GT(clean.firstCalls, 0) << "the clean run made no host call that can fail";
  RecordProperty("host_calls", int(clean.firstCalls));
  for (int n = 1; n <= clean.firstCalls + 1; ++n) {
    RunReport faulted{};
    ended = testing_support::inFreshProcess(
        run, std::to_string(n) + " " + std::to_string(clean.secondCalls), faulted);
    ASSERT_EQ("", ended) << "host call " << n;
    ASSERT_TRUE(faulted.checksPassed) << "host call " << n;
    EXPECT_EQ(n <= clean.firstCalls, faulted.reached) << "host call " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Modules, HostErrorSweep, ::testing::ValuesIn(reliability::everyCall()),
                         reliability::sweptCallName);

}  // namespace
