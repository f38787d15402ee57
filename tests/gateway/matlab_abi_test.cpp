// MATLAB's ABI as the standalone host mirrors it: a module that imports a
// plain size-taking name reads wrong extents, and an interrupt raised
// through libut, as Ctrl-C raises it under MATLAB, ends a module's call.
#include <gtest/gtest.h>

#include <string>

#include "mexhost.h"
#include "module_file.h"
#include "support/module_harness.h"

namespace {

// Builds a rows x 1 real double array holding 0.5 throughout; the caller owns it and must destroy
// it.
mxArray* column(int rows) {
  mxArray* array = mxCreateDoubleMatrix(mwSize(rows), 1, mxREAL);
  for (int k = 0; k < rows; ++k) mxGetPr(array)[k] = 0.5;
  return array;
}

TEST(MatlabAbi, AModuleImportingThePlainMxGetDimensionsRejectsAColumn) {
  mxArray* input = column(3);
  mexhost::ModuleFile right(TVP_EXTENTS_PROBE_730);
  mexhost::CallResult read = right.call(1, {input});
  // The probe returns the row count it read, so 3.0 shows that the extents came through at the
  // right width.
  ASSERT_TRUE(read.ok) << read.identifier << ": " << read.message;
  EXPECT_EQ(3.0, mxGetPr(read.outputs[0])[0]);
  mexhost::destroyOutputs(read);

  mexhost::ModuleFile wrong(TVP_EXTENTS_PROBE_PLAIN);
  // The same array fails here because the 32-bit extents 3 and 1, read as one 8-byte value, give 3
  // + 2^32 = 4294967299 rows on a little-endian machine, which is not the 3 elements.
  mexhost::CallResult rejected = wrong.call(1, {input});
  EXPECT_FALSE(rejected.ok);
  EXPECT_EQ("EMLRT:runTime:InvalidArgument", rejected.identifier);
  mexhost::destroyOutputs(rejected);
  mxDestroyArray(input);
}

TEST(MatlabAbi, AnInterruptPendingInLibutEndsTheCallAndStaysPending) {
  mexhostResetCounters();
  mexhost::ModuleFile module(testing_support::modulePath("tilmar"));
  mxArray* inputs[] = {column(4), mxCreateDoubleScalar(2.0)};
  // Counted after the inputs exist, so the later comparison covers only what the interrupted call
  // allocated.
  const int64_t live = mexhostLiveAllocations();
  utSetInterruptPending(true);
  mexhost::CallResult interrupted = module.call(2, {inputs[0], inputs[1]});
  EXPECT_FALSE(interrupted.ok);
  EXPECT_EQ("EMLRT:runTime:UserInterrupt", interrupted.identifier);
  EXPECT_TRUE(utIsInterruptPending()) << "the caller's loop would not stop";
  EXPECT_EQ(live, mexhostLiveAllocations());
  mexhost::destroyOutputs(interrupted);

  // The module leaves the flag set, so it has to be cleared here or the next call would be
  // interrupted too.
  utSetInterruptPending(false);
  mexhost::CallResult next = module.call(2, {inputs[0], inputs[1]});
  EXPECT_TRUE(next.ok) << next.identifier;
  mexhost::destroyOutputs(next);
  for (mxArray* input : inputs) mxDestroyArray(input);
  mexhostResetCounters();
}

}  // namespace
