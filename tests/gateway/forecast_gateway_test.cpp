// The modules vendrik_mex and vendrikn_mex through their gateways; both
// take the same five arguments, so every test runs on both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/module_harness.h"

namespace {

using testing_support::Inputs;
using testing_support::valuesOf;

class ForecastGateway : public ::testing::TestWithParam<const char*> {
 protected:
  std::string word() const { return GetParam(); }
  mexhost::ModuleFile module{testing_support::modulePath(GetParam())};
};

// postphi = postfhi = [0.5; 0.5], eplus = [1; 1; 1], ystar = [1; 2; 3].
void addWorkedExample(Inputs& in, double horizon) {
  in.matrix({0.5, 0.5}, 2, 1).matrix({0.5, 0.5}, 2, 1).column({1, 1, 1}).scalar(horizon);
  in.column({1, 2, 3});
}

// Every stage of a step, with na = 2 and nf = 2, over three steps: the
// weights of step 1 run to the end of beta, those of steps 2 and 3 stop
// early.
void addFullPath(Inputs& in) {
  in.matrix({0.3, 0.01, 0.001, 0.2, 0.02, 0.05, 0.001, 0.1}, 4, 2);
  in.matrix({0.5, 0.4, 0.3, 0.2, 0.1, 0.2, 0.3, 0.4}, 4, 2);
  std::vector<double> series(30);
  for (size_t k = 0; k < series.size(); ++k) series[k] = 0.1 * double(k);
  in.column(series).scalar(3).column(series);
}

TEST_P(ForecastGateway, ReturnsThePathInTheStorageTheKernelGrew) {
  Inputs in;
  addWorkedExample(in, 2);
  mexhost::CallResult r = module.call(1, in.list());
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_EQ(1u, r.outputs.size());
  EXPECT_EQ(1u, mxGetM(r.outputs[0]));
  EXPECT_EQ(2u, mxGetN(r.outputs[0]));
  EXPECT_EQ((std::vector<double>{3.25, 3.125}), valuesOf(r.outputs[0]));
  // The path of nf + h = 3 values grew to the kernel's first capacity of 16
  // doubles and kept it when trimmed to h values: a copy would hold 2.
  EXPECT_EQ(16 * int64_t(sizeof(double)), mexhostBlockSize(mxGetData(r.outputs[0])));
  mexhost::destroyOutputs(r);
}

TEST_P(ForecastGateway, NoRequestedOutputStillReturnsThePath) {
  Inputs in;
  addWorkedExample(in, 2);
  const int64_t live = mexhostLiveAllocations();
  mexhost::CallResult r = module.call(0, in.list());
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_EQ(1u, r.outputs.size());
  EXPECT_EQ((std::vector<double>{3.25, 3.125}), valuesOf(r.outputs[0]));
  mexhost::destroyOutputs(r);
  EXPECT_EQ(live, mexhostLiveAllocations());
}

TEST_P(ForecastGateway, ZeroHorizonGivesAOneByZeroRow) {
  Inputs in;
  addWorkedExample(in, 0);
  mexhost::CallResult r = module.call(1, in.list());
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(1u, mxGetM(r.outputs[0]));
  EXPECT_EQ(0u, mxGetN(r.outputs[0]));
  mexhost::destroyOutputs(r);
}

TEST_P(ForecastGateway, ArgumentCountsAreCheckedInputsFirst) {
  Inputs four;
  four.matrix({0.5}, 1, 1).matrix({0.5}, 1, 1).column({1}).scalar(1);
  mexhost::CallResult r = module.call(2, four.list());
  EXPECT_EQ("EMLRT:runTime:WrongNumberOfInputs", r.identifier);
  EXPECT_EQ(word() + "_mex takes exactly 5 inputs.", r.message);

  Inputs five;
  addWorkedExample(five, 2);
  r = module.call(2, five.list());
  EXPECT_EQ("EMLRT:runTime:TooManyOutputArguments", r.identifier);
  EXPECT_EQ(
      "Too many output arguments: " + word() + "_mex returns fewer outputs than were requested.",
      r.message);
}

TEST_P(ForecastGateway, ArgumentsOfTheWrongClassOrShapeAreRejectedByName) {
  const mwSize cube[3] = {2, 1, 2};
  struct Case {
    int position;
    mxArray* replacement;
    const char* named;
  };
  const int64_t live = mexhostLiveAllocations();
  const std::vector<Case> cases = {
      {0, mxCreateDoubleMatrix(2, 1, mxCOMPLEX), "'postphi'"},
      {0, mxCreateNumericArray(3, cube, mxDOUBLE_CLASS, mxREAL), "'postphi'"},
      {1, mxCreateNumericMatrix(2, 1, mxSINGLE_CLASS, mxREAL), "'postfhi'"},
      {1, mxCreateLogicalMatrix(2, 1), "'postfhi'"},
      {2, mxCreateDoubleMatrix(1, 3, mxREAL), "'eplus'"},
      {3, mxCreateDoubleMatrix(1, 2, mxREAL), "'horizon'"},
      {3, mxCreateString("2"), "'horizon'"},
      {4, mxCreateDoubleMatrix(3, 2, mxREAL), "'ystar'"},
      {4, mxCreateNumericMatrix(3, 1, mxINT32_CLASS, mxREAL), "'ystar'"},
  };
  for (const Case& c : cases) {
    Inputs valid;
    addWorkedExample(valid, 2);
    Inputs in;
    for (int k = 0; k < 5; ++k) {
      in.add(k == c.position ? c.replacement : mxDuplicateArray(valid.list()[size_t(k)]));
    }
    mexhost::CallResult r = module.call(1, in.list());
    EXPECT_EQ("EMLRT:runTime:InvalidArgument", r.identifier) << c.named;
    EXPECT_NE(std::string::npos, r.message.find(std::string("Argument ") + c.named))
        << r.message;
  }
  EXPECT_EQ(live, mexhostLiveAllocations());
}

TEST_P(ForecastGateway, KernelErrorsArriveWithTheirLocations) {
  // Four shocks for three observations: vendrik's weights run past beta,
  // vendrikn's weights and shocks differ in number.
  Inputs in;
  in.matrix({0.5, 0.5}, 2, 1).matrix({0.5, 0.5}, 2, 1).column({1, 1, 1, 1}).scalar(2);
  in.column({1, 2, 3});
  mexhost::CallResult r = module.call(1, in.list());
  if (word() == "vendrik") {
    EXPECT_EQ("EMLRT:runTime:IndexOutOfBounds", r.identifier);
    EXPECT_EQ(
        "eplus has 4 elements and ystar 3: a step's weights did not die out within "
        "numel(ystar) + size(postphi, 2) = 4 positions, so eplus may not be longer than "
        "ystar, nor empty unless the weights die out in time.\n"
        "Index 5 is out of bounds for array 'beta' (valid range 1..4).\n"
        "  at vendrik (line 19, column 9)",
        r.message);
  } else {
    EXPECT_EQ("EMLRT:runTime:SizeMismatch", r.identifier);
    EXPECT_EQ(
        "eplus has 4 elements but ystar has 3: vendrikn_mex needs one shock per observed "
        "value, numel(eplus) = numel(ystar).\n"
        "Sizes do not agree: [1 3] and [1 4].\n  at vendrikn (line 28, column 62)",
        r.message);
  }
}

TEST_P(ForecastGateway, EveryAllocationFailureEndsCleanly) {
  Inputs in;
  addFullPath(in);
  // The records, the path, eight work rows and their growth, the trim row.
  EXPECT_GT(testing_support::sweepAllocationFailures(module, 1, in), 15);
}

TEST_P(ForecastGateway, AnInterruptAtEveryPollEndsCleanly) {
  Inputs in;
  addFullPath(in);
  // Each step polls after at least 16 weight passes and once at its end.
  EXPECT_GE(testing_support::sweepInterrupts(module, 1, in), 3 * 17);
  mexhost::CallResult after = module.call(1, in.list());  // the module works on
  EXPECT_TRUE(after.ok) << after.message;
  mexhost::destroyOutputs(after);
}

INSTANTIATE_TEST_SUITE_P(Modules, ForecastGateway, ::testing::Values("vendrik", "vendrikn"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
