// Every call of the module table, one test parameter each, for the sweeps
// that run every call under injected faults.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "reliability/module_table.h"

namespace reliability {

struct SweptCall {
  const ModuleEntry* module;
  const CallCase* call;
};

inline std::vector<SweptCall> everyCall() {
  std::vector<SweptCall> calls;
  for (const ModuleEntry& module : modules()) {
    for (const CallCase& call : module.cases) calls.push_back({&module, &call});
  }
  return calls;
}

inline void PrintTo(const SweptCall& swept, std::ostream* out) {
  *out << swept.module->word << " " << swept.call->name;
}

// The test name of a swept call: its module's word and the call's name.
inline std::string sweptCallName(const ::testing::TestParamInfo<SweptCall>& info) {
  return info.param.module->word + "_" + info.param.call->name;
}

}  // namespace reliability
