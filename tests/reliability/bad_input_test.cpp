// The bad-input table of every gateway: each call ends with a clear
// identifier (the argument check's, naming the argument, or the outcome
// the module entry gives for a bad input of the declared class and shape),
// leaves its inputs untouched and nothing alive, and the module works on.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "reliability/bad_inputs.h"
#include "reliability/expectations.h"
#include "reliability/figures.h"
#include "reliability/host_arrays.h"
#include "reliability/module_table.h"
#include "support/module_harness.h"

namespace {

using reliability::ModuleEntry;
using reliability::Outcome;
using testing_support::CallOutcome;
using testing_support::Inputs;

const char* const kInvalidArgument = "EMLRT:runTime:InvalidArgument";

}  // namespace

namespace reliability {
// Names the module in test listings.
void PrintTo(const ModuleEntry* entry, std::ostream* out) { *out << entry->word; }
}  // namespace reliability

namespace {

// Parameterised by module entry, so each test runs once per module. GoogleTest builds a new
// fixture for each test, and with it a new ModuleFile for the module under test.
class BadInputs : public ::testing::TestWithParam<const ModuleEntry*> {
 protected:
  const ModuleEntry& entry() const { return *GetParam(); }
  mexhost::ModuleFile module{testing_support::modulePath(GetParam()->word)};
};

// One byte vector per input, in argument order. Comparing copies from before and after a call
// shows whether the call wrote to any input's storage.
std::vector<std::vector<unsigned char>> snapshot(const Inputs& inputs) {
  std::vector<std::vector<unsigned char>> bytes;
  for (const mxArray* input : inputs.list()) bytes.push_back(reliability::storageBytes(input));
  return bytes;
}

// Replaces one argument of the module's first case at a time and works out the expected outcome
// before calling. The same loaded module serves every call, so state left behind by one failure
// would show in a later call or in the closing good one.
TEST_P(BadInputs, EveryArgumentPositionAndValue) {
  const reliability::CallCase& base = entry().cases.front();
  const long liveAtStart = mexhostLiveAllocations();
  std::set<std::pair<int, std::string>> used;
  int tried = 0;
  for (const reliability::BadInput& bad : reliability::badInputs(entry())) {
    const std::string name = entry().arguments[size_t(bad.position)].name;
    const std::string what = name + " " + bad.variant;
    // This default stands for inputs that must fail the argument check. For a valid-shaped input
    // it is either replaced from the module entry or the input is skipped, so the empty identifier
    // of the special scalars is never compared.
    Outcome expected = reliability::fails(bad.identifier);
    if (bad.validShaped) {
      bool found = false;
      for (const reliability::ValidShapedInput& given : entry().validShaped) {
        // Position and variant name together form the key, so the variant strings in the module
        // entry must match the generated ones exactly, "0x5" for instance.
        if (given.position == bad.position && given.variant == bad.variant) {
          expected = given.expected;
          used.insert({bad.position, bad.variant});
          found = true;
        }
      }
      if (!found) {
        ADD_FAILURE() << "the module entry gives no outcome for " << what;
        continue;
      }
    }
    Inputs inputs;
    for (size_t k = 0; k < base.arguments.size(); ++k) {
      inputs.add(reliability::buildArray(int(k) == bad.position ? bad.value : base.arguments[k]));
    }
    const auto before = snapshot(inputs);
    // Taken once the inputs exist, so their own blocks are part of the figure and only what the
    // call leaves behind can change it.
    const long live = mexhostLiveAllocations();
    const CallOutcome outcome = testing_support::settle(module.call(base.nlhs, inputs.list()));
    reliability::expectOutcome(outcome, expected, what);
    // Only this identifier promises the argument's name in the message; a size overflow or an
    // outcome from the module entry is not held to that.
    if (outcome.identifier == kInvalidArgument) {
      EXPECT_NE(std::string::npos, outcome.message.find("Argument '" + name + "'"))
          << what << ": " << outcome.message;
    }
    EXPECT_EQ(live, mexhostLiveAllocations()) << what;
    EXPECT_EQ(before, snapshot(inputs)) << what << " changed an input";
    ++tried;
  }
  // Catches entries whose variant is misspelt or no longer generated. A duplicate entry fails too,
  // because the set keeps one key where the vector counts two.
  EXPECT_EQ(entry().validShaped.size(), used.size()) << "outcomes given for inputs never tried";

  {
    Inputs inputs;
    reliability::addArguments(inputs, base.arguments);
    reliability::expectOutcome(testing_support::settle(module.call(base.nlhs, inputs.list())),
                               base.expected, "the call after the table");
  }
  reliability::recordFigure(entry().word, "bad_inputs", tried);
  reliability::recordFigure(entry().word, "left_alive", mexhostLiveAllocations() - liveAtStart);
}

// Passes too few inputs, too many inputs, then too many outputs. With 3 arguments of which 1 is
// optional, required is 2 and the input counts tried are 0, 1 and 4.
TEST_P(BadInputs, WrongArgumentCounts) {
  const reliability::CallCase& base = entry().cases.front();
  const int inputCount = int(entry().arguments.size());
  Inputs inputs;
  reliability::addArguments(inputs, base.arguments);
  inputs.scalar(1);  // one argument too many, when all are passed
  const std::vector<const mxArray*>& all = inputs.list();
  const int required = inputCount - entry().optionalCount;
  int tried = 0;
  // The module needs at least one required argument, or required - 1 would be -1 and the range
  // would end before it begins. With exactly one, the call without inputs is made and counted
  // twice.
  for (int count : {0, required - 1, inputCount + 1}) {
    std::vector<const mxArray*> passed(all.begin(), all.begin() + count);
    const CallOutcome outcome = testing_support::settle(module.call(1, passed));
    EXPECT_EQ("EMLRT:runTime:WrongNumberOfInputs", outcome.identifier) << count << " inputs";
    ++tried;
  }
  // The inputs are complete here, so the output count is the only thing the module can refuse.
  std::vector<const mxArray*> passed(all.begin(), all.begin() + inputCount);
  const CallOutcome outcome =
      testing_support::settle(module.call(entry().outputCount + 1, passed));
  EXPECT_EQ("EMLRT:runTime:TooManyOutputArguments", outcome.identifier);
  reliability::recordFigure(entry().word, "bad_inputs", tried + 1);
}

// The pointers become test parameters and are used long after this function returns, so modules()
// must hand out entries that stay in place for the whole run.
std::vector<const ModuleEntry*> everyModule() {
  std::vector<const ModuleEntry*> entries;
  for (const ModuleEntry& entry : reliability::modules()) entries.push_back(&entry);
  return entries;
}

INSTANTIATE_TEST_SUITE_P(Modules, BadInputs, ::testing::ValuesIn(everyModule()),
                         [](const ::testing::TestParamInfo<const ModuleEntry*>& info) {
                           // GoogleTest wants unique names of letters, digits and underscores,
                           // which each module's word must therefore satisfy.
                           return info.param->word;
                         });

}  // namespace
