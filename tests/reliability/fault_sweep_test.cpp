// Every call of the module table under injected faults, valid and failing
// inputs alike: each allocation of the call failed in turn, then the
// interrupt raised at each of its polls. Every run ends with the fault's
// identifier (or as the clean call, once the fault lies past the call's
// last allocation or poll), leaves nothing alive, and the module's next
// call ends as the clean one did.
#include <gtest/gtest.h>


#include "reliability/expectations.h"
#include "reliability/figures.h"
#include "reliability/module_table.h"
#include "reliability/swept_calls.h"
#include "support/module_harness.h"

namespace {

using reliability::CallCase;
using reliability::ModuleEntry;

using reliability::SweptCall;

class FaultSweep : public ::testing::TestWithParam<SweptCall> {};

TEST_P(FaultSweep, EveryAllocationFailureAndInterruptEndsCleanly) {
  const ModuleEntry& entry = *GetParam().module;
  const CallCase& call = *GetParam().call;
  mexhost::ModuleFile module(testing_support::modulePath(entry.word));
  testing_support::Inputs inputs;
  reliability::addArguments(inputs, call.arguments);
  const long live = mexhostLiveAllocations();

  const testing_support::CleanRun clean = testing_support::runClean(module, call.nlhs, inputs);
  reliability::expectOutcome(clean.outcome, call.expected, "the clean call");
  const int allocations =
      testing_support::sweepAllocationFailures(module, call.nlhs, inputs, clean);
  const int polls = testing_support::sweepInterrupts(module, call.nlhs, inputs, clean);

  // Each sweep also arms its fault once past the call's last one.
  reliability::recordFigure(entry.word, "fault_runs", allocations + 1 + polls + 1);
  reliability::recordFigure(entry.word, "left_alive", mexhostLiveAllocations() - live);
}

INSTANTIATE_TEST_SUITE_P(Modules, FaultSweep, ::testing::ValuesIn(reliability::everyCall()),
                         reliability::sweptCallName);

}  // namespace
