/*
 * Calls the tilmar module through the standalone host and checks what crosses that boundary:
 * values, output count, ownership of storage, error texts, and recovery after a failed allocation
 * or an interrupt. A test fills an Inputs, passes its list and a requested output count to
 * module.call, and reads the CallResult, whose outputs go back through destroyOutputs. Leak checks
 * compare two readings of the host's live allocation count, so both readings need the same inputs
 * alive.
 */
#include <gtest/gtest.h>

#include "support/module_harness.h"

namespace {

using testing_support::Inputs;
using testing_support::valuesOf;

class TilmarGateway : public ::testing::Test {
 protected:
  mexhost::ModuleFile module{testing_support::modulePath("tilmar")};
};

TEST_F(TilmarGateway, ReturnsBothWeightMatrices) {
  Inputs in;
  in.column({0.5, 0.5}).scalar(1);
  mexhost::CallResult r = module.call(2, in.list());
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_EQ(2u, r.outputs.size());
  // Values come in column order: the first result is [0.25 0; 0.5 0.25], lower triangular, and the
  // second is [1 0.5; 0 1].
  EXPECT_EQ((std::vector<double>{0.25, 0.5, 0.0, 0.25}), valuesOf(r.outputs[0]));
  EXPECT_EQ((std::vector<double>{1.0, 0.0, 0.5, 1.0}), valuesOf(r.outputs[1]));
  mexhost::destroyOutputs(r);
}

TEST_F(TilmarGateway, NoRequestedOutputStillReturnsTheFirst) {
  Inputs in;
  in.column({0.5, 0.5}).scalar(1);
  const int64_t live = mexhostLiveAllocations();
  mexhost::CallResult r = module.call(0, in.list());
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_EQ(1u, r.outputs.size());
  EXPECT_EQ((std::vector<double>{0.25, 0.5, 0.0, 0.25}), valuesOf(r.outputs[0]));
  mexhost::destroyOutputs(r);
  EXPECT_EQ(live, mexhostLiveAllocations());  // the unrequested B was released
}

TEST_F(TilmarGateway, OutputsAreTheStorageTheKernelGrew) {
  Inputs in;
  in.column({0.1, 0.2, 0.3}).scalar(1);
  mexhost::CallResult r = module.call(2, in.list());
  ASSERT_TRUE(r.ok) << r.message;
  // 3 x 3 elements in storage of the kernel's capacity, 16 doubles: a copy
  // would have been sized to the 9 elements.
  for (const mxArray* output : r.outputs) {
    EXPECT_EQ(16 * int64_t(sizeof(double)), mexhostBlockSize(mxGetData(output)));
  }
  mexhost::destroyOutputs(r);
}

TEST_F(TilmarGateway, EmptyResultsHaveTheirExtentsAndNoStorage) {
  Inputs in;
  // An empty column is 0 x 1 and passes the shape check that turns a 0 x 0 matrix away; 0 elements
  // with s = 2 make 0 periods.
  in.column({}).scalar(2);
  mexhost::CallResult r = module.call(2, in.list());
  ASSERT_TRUE(r.ok) << r.message;
  for (const mxArray* output : r.outputs) {
    EXPECT_EQ(0u, mxGetM(output));
    EXPECT_EQ(0u, mxGetN(output));
    EXPECT_EQ(nullptr, mxGetData(output));
  }
  mexhost::destroyOutputs(r);
}

TEST_F(TilmarGateway, ArgumentCountsAreCheckedInputsFirst) {
  Inputs one;
  one.scalar(1);
  // Both counts are wrong, 1 input and 3 outputs for a module with 2 of each, so the identifier
  // shows which check runs first.
  mexhost::CallResult r = module.call(3, one.list());
  EXPECT_EQ("EMLRT:runTime:WrongNumberOfInputs", r.identifier);
  EXPECT_EQ("tilmar_mex takes exactly 2 inputs.", r.message);

  Inputs two;
  two.column({1, 2}).scalar(1);
  r = module.call(3, two.list());
  EXPECT_EQ("EMLRT:runTime:TooManyOutputArguments", r.identifier);
  EXPECT_EQ("Too many output arguments: tilmar_mex returns fewer outputs than were requested.",
            r.message);
}

TEST_F(TilmarGateway, ArgumentsOfTheWrongClassOrShapeAreRejectedByName) {
  struct Case {
    const char* what;
    mxArray* phivec;
    mxArray* s;
    // The quoted name that must follow the word Argument in the message, so a case fails if the
    // wrong argument is blamed.
    const char* named;
  };
  const int64_t live = mexhostLiveAllocations();
  mxArray* complexColumn = mxCreateDoubleMatrix(2, 1, mxCOMPLEX);
  const std::vector<Case> cases = {
      {"complex phivec", complexColumn, mxCreateDoubleScalar(1), "'phivec'"},
      {"single phivec", mxCreateNumericMatrix(2, 1, mxSINGLE_CLASS, mxREAL),
       mxCreateDoubleScalar(1), "'phivec'"},
      {"int32 phivec", mxCreateNumericMatrix(2, 1, mxINT32_CLASS, mxREAL),
       mxCreateDoubleScalar(1), "'phivec'"},
      {"logical phivec", mxCreateLogicalMatrix(2, 1), mxCreateDoubleScalar(1), "'phivec'"},
      {"row phivec", mxCreateDoubleMatrix(1, 2, mxREAL), mxCreateDoubleScalar(1), "'phivec'"},
      {"0 x 0 phivec", mxCreateDoubleMatrix(0, 0, mxREAL), mxCreateDoubleScalar(1), "'phivec'"},
      {"char s", mxCreateDoubleMatrix(2, 1, mxREAL), mxCreateString("a"), "'s'"},
      {"vector s", mxCreateDoubleMatrix(2, 1, mxREAL), mxCreateDoubleMatrix(1, 2, mxREAL), "'s'"},
      {"empty s", mxCreateDoubleMatrix(2, 1, mxREAL), mxCreateDoubleMatrix(0, 0, mxREAL), "'s'"},
  };
  for (const Case& c : cases) {
    Inputs in;
    // The Inputs takes over both arrays and frees them when the pass ends, so the final live count
    // can equal the one read before they were created.
    in.add(c.phivec).add(c.s);
    mexhost::CallResult r = module.call(2, in.list());
    EXPECT_EQ("EMLRT:runTime:InvalidArgument", r.identifier) << c.what;
    EXPECT_NE(std::string::npos, r.message.find(std::string("Argument ") + c.named)) << r.message;
  }
  EXPECT_EQ(live, mexhostLiveAllocations());
}

TEST_F(TilmarGateway, KernelErrorsArriveWithTheirLocations) {
  Inputs in;
  // The period count is the element count divided by s, here 3 / -1 = -3, which is then refused as
  // a matrix size.
  in.column({1, 2, 3}).scalar(-1);
  mexhost::CallResult r = module.call(2, in.list());
  EXPECT_EQ("EMLRT:runTime:NegativeValue", r.identifier);
  EXPECT_EQ(
      "s = -1 must be positive: with 3 elements in phivec it gives T = -3 periods.\n"
      "Value -3 must be non-negative.\n  at eye (line 88, column 11)\n  at tilmar (line 5)",
      r.message);
}

TEST_F(TilmarGateway, EveryAllocationFailureEndsCleanly) {
  Inputs in;
  in.column({0.5, 0.2, 0.5, 0.2, 0.5, 0.2}).scalar(2);
  // Six elements with s = 2 give 3 periods. The lower bound keeps a sweep that stops early from
  // passing: more than 10 failures must have been injected.
  EXPECT_GT(testing_support::sweepAllocationFailures(module, 2, in), 10);
}

TEST_F(TilmarGateway, AnInterruptAtEveryPollEndsCleanly) {
  Inputs in;
  in.column({0.5, 0.2, 0.5, 0.2, 0.5, 0.2}).scalar(2);
  EXPECT_GT(testing_support::sweepInterrupts(module, 2, in), 3);
  mexhost::CallResult after = module.call(2, in.list());  // the module works on
  EXPECT_TRUE(after.ok) << after.message;
  mexhost::destroyOutputs(after);
}

}  // namespace
