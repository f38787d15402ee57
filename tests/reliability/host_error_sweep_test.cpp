// Every call of the module table under MATLAB's failure behaviour: the
// host call that fails (an allocation, an array's creation, a call of
// mexCallMATLAB) raises the host's error, which unwinds through the
// module's frames. Each failure is injected in a process where the module
// has raised nothing before. Every run ends with the host's error (or as
// the call ends without it, once the failure lies past the call's last
// host call), the process lives on, nothing is left alive, and the next
// call ends as the table says.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "reliability/expectations.h"
#include "reliability/module_table.h"
#include "support/fresh_process.h"
#include "support/module_harness.h"

namespace {

using reliability::CallCase;
using reliability::ModuleEntry;

struct SweptCall {
  const ModuleEntry* module;
  const CallCase* call;
};

std::vector<SweptCall> everyCall() {
  std::vector<SweptCall> calls;
  for (const ModuleEntry& module : reliability::modules()) {
    for (const CallCase& call : module.cases) calls.push_back({&module, &call});
  }
  return calls;
}

void PrintTo(const SweptCall& swept, std::ostream* out) {
  *out << swept.module->word << " " << swept.call->name;
}

// How one faulted run ended: its checks passed and the failure was
// reached, or they passed and the call made fewer host calls than that.
constexpr int kReached = 0;
constexpr int kPastLastCall = 2;
constexpr int kChecksFailed = 1;

// Loads the module, fails its nth host call, then calls it once more.
int faultedRun(const SweptCall& swept, int n) {
  const CallCase& call = *swept.call;
  const std::string what = "host call " + std::to_string(n);
  mexhostUseMatlabFailures(true);
  bool reached = false;
  {
    mexhost::ModuleFile module(testing_support::modulePath(swept.module->word));
    testing_support::Inputs inputs;
    reliability::addArguments(inputs, call.arguments);
    const int64_t live = mexhostLiveAllocations();
    mexhostResetCounters();
    mexhostFailHostCallAt(n);
    const testing_support::CallOutcome faulted =
        testing_support::settle(module.call(call.nlhs, inputs.list()));
    const std::string injected = mexhostInjectedErrorId();
    mexhostFailHostCallAt(0);
    reached = !injected.empty();
    if (reached) {
      EXPECT_FALSE(faulted.ok) << what;
      EXPECT_EQ(injected, faulted.identifier) << what << ": " << faulted.describe();
    } else {
      reliability::expectOutcome(faulted, call.expected, what + ", past the last");
    }
    EXPECT_EQ(live, mexhostLiveAllocations()) << what;
    const testing_support::CallOutcome next =
        testing_support::settle(module.call(call.nlhs, inputs.list()));
    reliability::expectOutcome(next, call.expected, "the call after " + what);
    EXPECT_EQ(live, mexhostLiveAllocations()) << "the call after " << what;
  }
  mexhostUseMatlabFailures(false);
  if (::testing::Test::HasFailure()) return kChecksFailed;
  return reached ? kReached : kPastLastCall;
}

class HostErrorSweep : public ::testing::TestWithParam<SweptCall> {};

TEST_P(HostErrorSweep, EveryFailingHostCallEndsWithTheHostsError) {
  for (int n = 1;; ++n) {
    const int status = testing_support::inFreshProcess([&] { return faultedRun(GetParam(), n); });
    ASSERT_TRUE(status == kReached || status == kPastLastCall)
        << "host call " << n << ": the run " << testing_support::describeProcessEnd(status);
    if (status == kPastLastCall) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Modules, HostErrorSweep, ::testing::ValuesIn(everyCall()),
                         [](const ::testing::TestParamInfo<SweptCall>& info) {
                           return info.param.module->word + "_" + info.param.call->name;
                         });

}  // namespace
