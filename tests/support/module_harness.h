// Calling a module file through the standalone host in tests: inputs built
// from values, results read back, and sweeps that fail each allocation or
// interrupt at each poll of a call.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "module_file.h"
#include "support/call_outcome.h"

namespace testing_support {

// Host arrays that are destroyed at scope end.
class Inputs {
 public:
  Inputs() = default;
  Inputs(const Inputs&) = delete;
  Inputs& operator=(const Inputs&) = delete;
  ~Inputs() {
    for (const mxArray* a : arrays_) mxDestroyArray(const_cast<mxArray*>(a));
  }

  // Adopts an array made by the caller.
  Inputs& add(mxArray* array) {
    arrays_.push_back(array);
    return *this;
  }
  Inputs& scalar(double value) { return add(mxCreateDoubleScalar(value)); }
  Inputs& column(const std::vector<double>& values) { return matrix(values, values.size(), 1); }
  // `values` column-major.
  Inputs& matrix(const std::vector<double>& values, size_t rows, size_t columns) {
    mxArray* a = mxCreateDoubleMatrix(rows, columns, mxREAL);
    for (size_t k = 0; k < values.size(); ++k) mxGetPr(a)[k] = values[k];
    return add(a);
  }

  const std::vector<const mxArray*>& list() const { return arrays_; }

 private:
  std::vector<const mxArray*> arrays_;
};

inline std::vector<double> valuesOf(const mxArray* array) {
  const double* data = mxGetPr(array);
  return std::vector<double>(data, data + mxGetNumberOfElements(array));
}

// The module file of the standalone host's build, by word; with
// TVP_MATLAB_MODULES set in the environment, the Linux module for MATLAB,
// from the build or, with TVP_MEXA64_FOLDER set too, from the folder it
// names (the stripped copies shipped to MATLAB users).
inline std::string modulePath(const std::string& word) {
#if defined(TVP_MEXA64_DIR)
  if (std::getenv("TVP_MATLAB_MODULES") != nullptr) {
    const char* shipped = std::getenv("TVP_MEXA64_FOLDER");
    return std::string(shipped != nullptr ? shipped : TVP_MEXA64_DIR) + "/" + word + "_mex.mexa64";
  }
#endif
  return std::string(TVP_NATIVE_DIR) + "/" + word + "_mex" + TVP_MODULE_SUFFIX;
}

// A call's outcome without injected faults, with the number of its
// allocations and of its polls that reached the host.
struct CleanRun {
  CallOutcome outcome;
  int allocations = 0;
  int polls = 0;
};

inline CleanRun runClean(const mexhost::ModuleFile& module, int nlhs, const Inputs& inputs) {
  mexhostResetCounters();
  CleanRun clean;
  clean.outcome = settle(module.call(nlhs, inputs.list()));  // every poll asks the host
  clean.allocations = int(mexhostAllocationCount());
  clean.polls = int(mexhostPollCount());
  mexhostResetCounters();
  return clean;
}

// Checks one run with a fault armed: it ends with `failure` when the fault
// was reached and as the clean run otherwise, leaves nothing alive, and
// the next call on the module ends as the clean run did.
inline void expectFaultedRun(const mexhost::ModuleFile& module, int nlhs, const Inputs& inputs,
                             const CleanRun& clean, const CallOutcome& faulted, bool reached,
                             const char* failure, int64_t live, const std::string& what) {
  if (reached) {
    EXPECT_FALSE(faulted.ok) << what;
    EXPECT_EQ(failure, faulted.identifier) << what << ": " << faulted.message;
  } else {
    EXPECT_EQ(clean.outcome, faulted) << what << ": " << faulted.describe();
  }
  EXPECT_EQ(live, mexhostLiveAllocations()) << what;
  CallOutcome next = settle(module.call(nlhs, inputs.list()));
  EXPECT_EQ(clean.outcome, next) << "the call after " << what << ": " << next.describe();
}

// Arms a fault with `arm` at the 1st, 2nd, ... of the `count` events of a
// call, then one past its last (see expectFaultedRun); `arm(0)` disarms.
inline void sweepFaults(const mexhost::ModuleFile& module, int nlhs, const Inputs& inputs,
                        const CleanRun& clean, int count, void (*arm)(int64_t),
                        const char* failure, const char* event) {
  const int64_t live = mexhostLiveAllocations();
  for (int n = 1; n <= count + 1; ++n) {
    mexhostResetCounters();
    arm(n);
    CallOutcome faulted = settle(module.call(nlhs, inputs.list()));
    arm(0);
    expectFaultedRun(module, nlhs, inputs, clean, faulted, n <= count, failure, live,
                     std::string(event) + " " + std::to_string(n));
  }
}

// What a failed allocation ends the call with: the module's own error, or,
// in MATLAB's failure mode, the host's, which the module never sees.
inline const char* allocationFailureId() {
  return mexhostMatlabFailures() ? "MATLAB:nomem" : "EMLRT:runTime:OutOfMemory";
}

// Fails each allocation of a call in turn. Returns the number of
// allocations failed.
inline int sweepAllocationFailures(const mexhost::ModuleFile& module, int nlhs,
                                   const Inputs& inputs, const CleanRun& clean) {
  sweepFaults(module, nlhs, inputs, clean, clean.allocations, mexhostFailAllocationAt,
              allocationFailureId(), "allocation");
  return clean.allocations;
}

// Raises the interrupt at each poll of a call in turn. Returns the number
// of polls.
inline int sweepInterrupts(const mexhost::ModuleFile& module, int nlhs, const Inputs& inputs,
                           const CleanRun& clean) {
  sweepFaults(module, nlhs, inputs, clean, clean.polls, mexhostInterruptAtPoll,
              "EMLRT:runTime:UserInterrupt", "poll");
  mexhostResetCounters();
  return clean.polls;
}

// The sweeps for a call that returns its results when no fault is armed.
inline int sweepAllocationFailures(const mexhost::ModuleFile& module, int nlhs,
                                   const Inputs& inputs) {
  const CleanRun clean = runClean(module, nlhs, inputs);
  EXPECT_TRUE(clean.outcome.ok) << clean.outcome.describe();
  return sweepAllocationFailures(module, nlhs, inputs, clean);
}

inline int sweepInterrupts(const mexhost::ModuleFile& module, int nlhs, const Inputs& inputs) {
  const CleanRun clean = runClean(module, nlhs, inputs);
  EXPECT_TRUE(clean.outcome.ok) << clean.outcome.describe();
  return sweepInterrupts(module, nlhs, inputs, clean);
}

}  // namespace testing_support
