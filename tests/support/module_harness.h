// Calling a module file through the standalone host in tests: inputs built
// from values, results read back, and sweeps that fail each allocation or
// interrupt at each poll of a call.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "module_file.h"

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

// The module file of the standalone host's build, by word.
inline std::string modulePath(const std::string& word) {
  return std::string(TVP_NATIVE_DIR) + "/" + word + "_mex" + TVP_MODULE_SUFFIX;
}

// Fails the 1st, 2nd, ... allocation of a call until the call no longer
// allocates that often; every failing run must end with OutOfMemory and
// leave nothing alive. Returns the number of injected failures.
inline int sweepAllocationFailures(const mexhost::ModuleFile& module, int nlhs,
                                   const Inputs& inputs) {
  const int64_t live = mexhostLiveAllocations();
  for (int n = 1;; ++n) {
    mexhostFailAllocationAt(n);
    mexhost::CallResult result = module.call(nlhs, inputs.list());
    mexhostFailAllocationAt(0);
    if (result.ok) {
      mexhost::destroyOutputs(result);
      EXPECT_EQ(live, mexhostLiveAllocations());
      return n - 1;
    }
    EXPECT_EQ("EMLRT:runTime:OutOfMemory", result.identifier) << "allocation " << n;
    EXPECT_EQ(live, mexhostLiveAllocations()) << "allocation " << n;
  }
}

// Raises the interrupt at the 1st, 2nd, ... poll of a call; each run must
// end with UserInterrupt and leave nothing alive. Returns the poll count.
inline int sweepInterrupts(const mexhost::ModuleFile& module, int nlhs, const Inputs& inputs) {
  const int64_t live = mexhostLiveAllocations();
  mexhostResetCounters();
  mexhostCountPolls(true);
  mexhost::CallResult counted = module.call(nlhs, inputs.list());
  mexhostCountPolls(false);
  const int polls = int(mexhostPollCount());
  EXPECT_TRUE(counted.ok) << counted.message;
  mexhost::destroyOutputs(counted);
  for (int n = 1; n <= polls; ++n) {
    mexhostResetCounters();
    mexhostInterruptAtPoll(n);
    mexhost::CallResult result = module.call(nlhs, inputs.list());
    mexhostInterruptAtPoll(0);
    EXPECT_FALSE(result.ok) << "poll " << n;
    EXPECT_EQ("EMLRT:runTime:UserInterrupt", result.identifier) << "poll " << n;
    mexhost::destroyOutputs(result);
    EXPECT_EQ(live, mexhostLiveAllocations()) << "poll " << n;
  }
  mexhostResetCounters();
  return polls;
}

}  // namespace testing_support
