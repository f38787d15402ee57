/*
 * Runs the tilmarn module through the standalone host with its four arguments, phimat, ephimat, M
 * and horizon, and checks the three weight matrices, the error texts and the memory left behind.
 * Two small examples feed several tests: one of lag order 1, whose results can be worked out by
 * hand, and one of lag order 2, which takes the other product route. Each call is made on a module
 * loaded by the fixture, and the counter tests reset the host's counters just before the call they
 * measure.
 */
#include <gtest/gtest.h>

#include "support/module_harness.h"

namespace {

using testing_support::Inputs;
using testing_support::valuesOf;

class TilmarnGateway : public ::testing::Test {
 protected:
  mexhost::ModuleFile module{testing_support::modulePath("tilmarn")};
};

// Lag order 1: phimat [0.5; 0.4; 0.3], ephimat [0.2; 0.1; 0.05], M = 2,
// horizon = 1.
void orderOneExample(Inputs& in) {
  // Three rows in sample and a horizon of 1 make 4 periods, and M = 2 gives 3 weights in a row,
  // for lags 0 to 2.
  in.matrix({0.5, 0.4, 0.3}, 3, 1).matrix({0.2, 0.1, 0.05}, 3, 1).scalar(2).scalar(1);
}

// Lag order 2, the same row [0.5 0.2] in every period: every product goes
// through the BLAS.
void orderTwoExample(Inputs& in) {
  // The values are listed column by column, so three times 0.5 and then three times 0.2 make three
  // rows of [0.5 0.2].
  in.matrix({0.5, 0.5, 0.5, 0.2, 0.2, 0.2}, 3, 2)
      .matrix({0.5, 0.5, 0.5, 0.2, 0.2, 0.2}, 3, 2)
      .scalar(2)
      .scalar(1);
}

// The plain product's step: F(1,1) * A(1,1) + 0.
double scalarStep(double F, double A) { return F * A + 0.0; }

TEST_F(TilmarnGateway, ReturnsTheThreeWeightMatrices) {
  Inputs in;
  orderOneExample(in);
  mexhost::CallResult r = module.call(3, in.list());
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_EQ(3u, r.outputs.size());
  // The comparisons below are exact, so each product is built in a fixed order of multiplications;
  // another grouping of the same factors could round differently in the last bit.
  const double b1 = scalarStep(scalarStep(0.5, 0.4), 0.3);  // period 1, last weight
  const double b2 = scalarStep(0.4, 0.3);
  const double b3 = scalarStep(0.3, 0.2);
  const double b3last = scalarStep(b3, 0.1);
  const double b2last = scalarStep(b2, 0.2);
  // By rows this is [0.06 0 0; 0.12 0.024 0; 0.3 0.06 0.006] up to rounding: the first column
  // multiplies phimat's values from the row's period to the last, and each further column brings
  // in one more value of ephimat.
  EXPECT_EQ((std::vector<double>{b1, b2, 0.3, 0, b2last, b3, 0, 0, b3last}),
            valuesOf(r.outputs[0]));
  // Unit upper triangular: entry (1, 3) is 0.5 * 0.4, the product of the first two phimat values,
  // and entry (2, 3) is 0.4 alone.
  EXPECT_EQ((std::vector<double>{1, 0, 0, 0.5, 1, 0, scalarStep(0.5, 0.4), 0.4, 1}),
            valuesOf(r.outputs[1]));
  // One row for the one period of the horizon: 1, then 0.2, then 0.2 * 0.1. The 0.05 in ephimat
  // enters none of the expected values.
  EXPECT_EQ((std::vector<double>{1, 0.2, scalarStep(0.2, 0.1)}), valuesOf(r.outputs[2]));
  EXPECT_EQ(1u, mxGetM(r.outputs[2]));
  EXPECT_EQ(3u, mxGetN(r.outputs[2]));
  mexhost::destroyOutputs(r);
}

TEST_F(TilmarnGateway, FewerRequestedOutputsStillComputeAllThree) {
  Inputs in;
  orderTwoExample(in);
  const int64_t live = mexhostLiveAllocations();
  mexhostResetCounters();
  mexhost::CallResult all = module.call(3, in.list());
  // Read straight after the call, so that nothing but the call is counted; equal counts for fewer
  // outputs show that no work was skipped.
  const int64_t allocationsForAll = mexhostAllocationCount();
  ASSERT_TRUE(all.ok) << all.message;
  for (int nlhs : {1, 0}) {
    mexhostResetCounters();
    mexhost::CallResult r = module.call(nlhs, in.list());
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(allocationsForAll, mexhostAllocationCount()) << nlhs;
    ASSERT_EQ(1u, r.outputs.size());
    EXPECT_EQ(valuesOf(all.outputs[0]), valuesOf(r.outputs[0]));  // Xbeta
    mexhost::destroyOutputs(r);
  }
  // Kept until here as the reference for the loop, and released before the check because the
  // baseline was read before this call.
  mexhost::destroyOutputs(all);
  EXPECT_EQ(live, mexhostLiveAllocations());  // the unrequested results were released

  // betamat's period needs a row that does not exist: asking for Xbeta
  // alone does not skip it.
  Inputs missingRow;
  missingRow.matrix({0.5, 0.4, 0.3}, 3, 1).matrix({}, 0, 1).scalar(0).scalar(1);
  // A new baseline is needed because the second set of inputs is now alive as well.
  const int64_t liveWithInputs = mexhostLiveAllocations();
  mexhost::CallResult r = module.call(1, missingRow.list());
  EXPECT_EQ("EMLRT:runTime:IndexOutOfBounds", r.identifier);
  EXPECT_NE(std::string::npos, r.message.find("array 'phimatl'")) << r.message;
  EXPECT_EQ(liveWithInputs, mexhostLiveAllocations());
}

TEST_F(TilmarnGateway, OutputsAreTheStorageTheKernelGrew) {
  Inputs in;
  orderOneExample(in);
  mexhost::CallResult r = module.call(3, in.list());
  ASSERT_TRUE(r.ok) << r.message;
  // 9, 9 and 3 elements in storage of the kernel's capacity, 16 doubles.
  for (const mxArray* output : r.outputs) {
    EXPECT_EQ(16 * int64_t(sizeof(double)), mexhostBlockSize(mxGetData(output)));
  }
  mexhost::destroyOutputs(r);
}

TEST_F(TilmarnGateway, EmptyResultsHaveTheirExtentsAndNoStorage) {
  Inputs in;
  // No rows and no horizon leave 0 periods, yet the third result keeps its M + 1 = 3 columns and
  // is 0 x 3.
  in.matrix({}, 0, 2).matrix({}, 0, 2).scalar(2).scalar(0);
  mexhost::CallResult r = module.call(3, in.list());
  ASSERT_TRUE(r.ok) << r.message;
  const size_t columns[3] = {0, 0, 3};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(0u, mxGetM(r.outputs[k])) << k;
    EXPECT_EQ(columns[k], mxGetN(r.outputs[k])) << k;
    EXPECT_EQ(nullptr, mxGetData(r.outputs[k])) << k;
  }
  mexhost::destroyOutputs(r);
}

TEST_F(TilmarnGateway, ArgumentCountsAreCheckedInputsFirst) {
  Inputs three;
  three.matrix({0.5}, 1, 1).matrix({0.5}, 1, 1).scalar(0);
  mexhost::CallResult r = module.call(4, three.list());
  EXPECT_EQ("EMLRT:runTime:WrongNumberOfInputs", r.identifier);
  EXPECT_EQ("tilmarn_mex takes exactly 4 inputs.", r.message);

  Inputs four;
  orderOneExample(four);
  r = module.call(4, four.list());
  EXPECT_EQ("EMLRT:runTime:TooManyOutputArguments", r.identifier);
  EXPECT_EQ("Too many output arguments: tilmarn_mex returns fewer outputs than were requested.",
            r.message);
}

TEST_F(TilmarnGateway, ArgumentsOfTheWrongClassOrShapeAreRejectedByName) {
  // These make a new array at each use, because every argument is freed by the Inputs that
  // receives it and so cannot be shared between cases.
  auto matrix = [] { return mxCreateDoubleMatrix(2, 1, mxREAL); };
  auto scalar = [] { return mxCreateDoubleScalar(1); };
  struct Case {
    const char* what;
    mxArray* arguments[4];
    const char* named;
  };
  const int64_t live = mexhostLiveAllocations();
  // The last extent has to be above 1: trailing extents of 1 are dropped, and a 2 x 1 x 1 array
  // would be an ordinary matrix.
  const size_t cube[3] = {2, 1, 2};
  const std::vector<Case> cases = {
      {"complex phimat", {mxCreateDoubleMatrix(2, 1, mxCOMPLEX), matrix(), scalar(), scalar()},
       "'phimat'"},
      {"3-D phimat",
       {mxCreateNumericArray(3, cube, mxDOUBLE_CLASS, mxREAL), matrix(), scalar(), scalar()},
       "'phimat'"},
      {"single ephimat",
       {matrix(), mxCreateNumericMatrix(2, 1, mxSINGLE_CLASS, mxREAL), scalar(), scalar()},
       "'ephimat'"},
      {"logical ephimat", {matrix(), mxCreateLogicalMatrix(2, 1), scalar(), scalar()},
       "'ephimat'"},
      {"char M", {matrix(), matrix(), mxCreateString("a"), scalar()}, "'M'"},
      {"vector horizon",
       {matrix(), matrix(), scalar(), mxCreateDoubleMatrix(1, 2, mxREAL)}, "'horizon'"},
  };
  for (const Case& c : cases) {
    Inputs in;
    for (mxArray* argument : c.arguments) in.add(argument);
    mexhost::CallResult r = module.call(3, in.list());
    EXPECT_EQ("EMLRT:runTime:InvalidArgument", r.identifier) << c.what;
    EXPECT_NE(std::string::npos, r.message.find(std::string("Argument ") + c.named)) << r.message;
  }
  EXPECT_EQ(live, mexhostLiveAllocations());
}

TEST_F(TilmarnGateway, KernelErrorsArriveWithTheirLocations) {
  Inputs noSample;
  noSample.matrix({}, 0, 1).matrix({0.5}, 1, 1).scalar(0).scalar(1);
  mexhost::CallResult r = module.call(3, noSample.list());
  EXPECT_EQ("EMLRT:runTime:IndexOutOfBounds", r.identifier);
  EXPECT_EQ(
      "phimat has no rows: the out-of-sample weights of horizon = 1 period need at least one "
      "in-sample period.\n"
      "Index 2 is out of bounds for array 'beta' (valid range 1..1).\n"
      "  at tilmarn (line 17, column 39)",
      r.message);

  Inputs wide;
  // The identity matrix is what overflows: 46340 squared is 2147395600 and still fits the limit,
  // while 46341 squared is 2147488281 and does not.
  wide.add(mxCreateDoubleMatrix(1, 46342, mxREAL)).matrix({}, 0, 46342).scalar(0).scalar(0);
  r = module.call(3, wide.list());
  EXPECT_EQ("EMLRT:runTime:SizeOverflow", r.identifier);
  EXPECT_EQ(
      "Array size exceeds the maximum of 2147483647 elements.\n"
      "  at eye (line 1, column 14)\n"
      "  at tilmarn (line 15)",
      r.message);
}

TEST_F(TilmarnGateway, EveryAllocationFailureEndsCleanly) {
  // The first example multiplies scalars and the second goes through the BLAS, so failures are
  // injected on both routes.
  for (auto example : {orderOneExample, orderTwoExample}) {
    Inputs in;
    example(in);
    EXPECT_GT(testing_support::sweepAllocationFailures(module, 3, in), 15);
  }
}

TEST_F(TilmarnGateway, AnInterruptAtEveryPollEndsCleanly) {
  for (auto example : {orderOneExample, orderTwoExample}) {
    Inputs in;
    example(in);
    // 4 periods of 2 product steps: 12 polls in the kernel.
    EXPECT_GE(testing_support::sweepInterrupts(module, 3, in), 12);
    mexhost::CallResult after = module.call(3, in.list());  // the module works on
    EXPECT_TRUE(after.ok) << after.message;
    mexhost::destroyOutputs(after);
  }
}

}  // namespace
