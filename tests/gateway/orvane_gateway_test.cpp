// orvane_mex and orvanen_mex through the standalone host: the two modules
// share their argument lists, so every test runs on both.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "support/module_harness.h"

namespace {

using testing_support::Inputs;
using testing_support::valuesOf;

// What differs between the two modules; the tests branch on the word where a result is not listed
// here.
struct Module {
  std::string word;
  double stableVerdict;  // the result for the two stable periods below
  int kernelLine;        // the kernel's line of its roots and max calls
};

// z^2 - 0.5 z and z^2 - 0.3 z - 0.18: largest modulus 0.6.
const std::vector<double> kStablePeriods = {0.5, 0, 0.3, 0.18};

// Each test loads its own module. The test parameter is set before the fixture is constructed, so
// the member initializer can already read it.
class RootModulusGateway : public ::testing::TestWithParam<Module> {
 protected:
  mexhost::ModuleFile module{testing_support::modulePath(GetParam().word)};

  // Takes p as a double, so a test can pass a fractional order such as 0.5.
  mexhost::CallResult call(const std::vector<double>& parvec, double p, int nlhs = 1) {
    Inputs in;
    in.column(parvec).scalar(p);
    return module.call(nlhs, in.list());
  }
};

TEST_P(RootModulusGateway, ReturnsOneScalarAlsoWhenNoOutputIsRequested) {
  for (int nlhs : {0, 1}) {
    // Counted before the call and compared after its outputs are destroyed, so an array or work
    // block the module left behind shows up in either round.
    const long live = mexhostLiveAllocations();
    mexhost::CallResult r = call(kStablePeriods, 2, nlhs);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(1u, r.outputs.size());
    EXPECT_EQ(1u, mxGetM(r.outputs[0]));
    EXPECT_EQ(1u, mxGetN(r.outputs[0]));
    // The periods have roots 0 and 0.5, then 0.6 and -0.3. orvane returns the largest modulus,
    // 0.6; orvanen returns 1 because that lies inside the unit circle. The tolerance leaves room
    // for rounding in the computed roots.
    EXPECT_NEAR(GetParam().stableVerdict, valuesOf(r.outputs[0])[0], 1e-15);
    mexhost::destroyOutputs(r);
    EXPECT_EQ(live, mexhostLiveAllocations());
  }
}

TEST_P(RootModulusGateway, AUnitRootIsOnTheCircle) {
  // Period 2 is z^2 - 1: roots -1 and 1 exactly.
  mexhost::CallResult r = call({0.5, 0, 0, 1}, 2);
  ASSERT_TRUE(r.ok) << r.message;
  // orvane gives the modulus 1 and orvanen the verdict 0: a root on the circle does not count as
  // stable. Exact comparison works because the roots come out without rounding.
  EXPECT_EQ(GetParam().word == "orvane" ? 1.0 : 0.0, valuesOf(r.outputs[0])[0]);
  mexhost::destroyOutputs(r);
}

TEST_P(RootModulusGateway, ArgumentCountsAreCheckedInputsFirst) {
  const std::string word = GetParam().word;
  Inputs one;
  one.column({1, 2});
  // Both counts are wrong here, one input and two outputs, and the input error has to win.
  mexhost::CallResult r = module.call(2, one.list());
  EXPECT_EQ("EMLRT:runTime:WrongNumberOfInputs", r.identifier);
  EXPECT_EQ(word + "_mex takes exactly 2 inputs.", r.message);

  Inputs three;
  three.column({1, 2}).scalar(1).scalar(1);
  // Too many inputs get the same identifier as too few.
  r = module.call(1, three.list());
  EXPECT_EQ("EMLRT:runTime:WrongNumberOfInputs", r.identifier);

  Inputs two;
  two.column({1, 2}).scalar(1);
  // The inputs are now right, so the output count is the one thing left to reject.
  r = module.call(2, two.list());
  EXPECT_EQ("EMLRT:runTime:TooManyOutputArguments", r.identifier);
  EXPECT_EQ(
      "Too many output arguments: " + word + "_mex returns fewer outputs than were requested.",
      r.message);
}

TEST_P(RootModulusGateway, ArgumentsOfTheWrongClassOrShapeAreRejectedByName) {
  struct Case {
    const char* what;
    mxArray* parvec;
    mxArray* p;
    const char* named;
  };
  // Read before the table below creates its arrays, so the final comparison also requires that the
  // arrays handed to each Inputs are released with it.
  const long live = mexhostLiveAllocations();
  const std::vector<Case> cases = {
      {"complex parvec", mxCreateDoubleMatrix(2, 1, mxCOMPLEX), mxCreateDoubleScalar(1),
       "'parvec'"},
      {"single parvec", mxCreateNumericMatrix(2, 1, mxSINGLE_CLASS, mxREAL),
       mxCreateDoubleScalar(1), "'parvec'"},
      {"row parvec", mxCreateDoubleMatrix(1, 2, mxREAL), mxCreateDoubleScalar(1), "'parvec'"},
      {"matrix parvec", mxCreateDoubleMatrix(2, 2, mxREAL), mxCreateDoubleScalar(1), "'parvec'"},
      {"0 x 0 parvec", mxCreateDoubleMatrix(0, 0, mxREAL), mxCreateDoubleScalar(1), "'parvec'"},
      {"vector p", mxCreateDoubleMatrix(2, 1, mxREAL), mxCreateDoubleMatrix(1, 2, mxREAL), "'p'"},
      {"complex p", mxCreateDoubleMatrix(2, 1, mxREAL), mxCreateDoubleMatrix(1, 1, mxCOMPLEX),
       "'p'"},
      {"logical p", mxCreateDoubleMatrix(2, 1, mxREAL), mxCreateLogicalMatrix(1, 1), "'p'"},
  };
  // Each row has exactly one bad argument, so the name found in the message shows which check
  // rejected the call.
  for (const Case& c : cases) {
    Inputs in;
    in.add(c.parvec).add(c.p);
    mexhost::CallResult r = module.call(1, in.list());
    EXPECT_EQ("EMLRT:runTime:InvalidArgument", r.identifier) << c.what;
    EXPECT_NE(std::string::npos, r.message.find(std::string("Argument ") + c.named)) << r.message;
  }
  EXPECT_EQ(live, mexhostLiveAllocations());
}

TEST_P(RootModulusGateway, KernelErrorsArriveWithTheirLocations) {
  const std::string word = GetParam().word;
  const std::string line = std::to_string(GetParam().kernelLine);
  // With p = 2 the two values form a single period whose second coefficient is NaN. The message
  // expected below starts with the explanation in terms of parvec, then gives the kernel's own
  // error and its locations from the innermost call out to the module.
  mexhost::CallResult r = call({0.5, std::numeric_limits<double>::quiet_NaN()}, 2);
  EXPECT_EQ("MATLAB:roots:NonFiniteInput", r.identifier);
  EXPECT_EQ(
      "parvec holds Inf or NaN among the coefficients of a period: every coefficient "
      "must be finite.\n"
      "Polynomial coefficients must not contain Inf or NaN.\n"
      "  at eml_error (line 20, column 5)\n  at roots (line 28)\n  at " +
          word + " (line " + line + ")",
      r.message);

  r = call({0.1, 0.2}, 0.5);  // no coefficient per period
  EXPECT_EQ("Coder:toolbox:eml_min_or_max_varDimZero", r.identifier);
  // Searches for the locations alone, since the text in front of them is not part of this check.
  EXPECT_NE(std::string::npos,
            r.message.find("  at eml_min_or_max (line 81, column 19)\n  at eml_min_or_max (line "
                           "18)\n  at max (line 16)\n  at " + word + " (line " + line + ")"))
      << r.message;
}

// A column without elements still passes the argument check, unlike the 0 x 0 matrix above. The
// identifiers show that the error comes from further in: orvane fails taking a maximum over
// nothing, orvanen on an index.
TEST_P(RootModulusGateway, AnEmptyColumnIsAcceptedAndEndsInTheKernel) {
  mexhost::CallResult r = call({}, 2);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(GetParam().word == "orvane" ? "Coder:toolbox:eml_min_or_max_varDimZero"
                                        : "EMLRT:runTime:IndexOutOfBounds",
            r.identifier);
}

TEST_P(RootModulusGateway, EveryAllocationFailureEndsCleanly) {
  Inputs in;
  in.column({0.5, 0.2, 0.1, 0.3, -0.1, 0.05, 0.2, 0.2, 0.2}).scalar(3);
  // Nine coefficients with p = 3 make three periods. The lower bound keeps the sweep from passing
  // after only a few allocations.
  EXPECT_GT(testing_support::sweepAllocationFailures(module, 1, in), 20);
}

TEST_P(RootModulusGateway, AnInterruptAtEveryPollEndsCleanly) {
  Inputs in;
  in.column({0.5, 0.2, 0.1, 0.3, -0.1, 0.05, 0.2, 0.2, 0.2}).scalar(3);
  EXPECT_GE(testing_support::sweepInterrupts(module, 1, in), 5);  // 2 argument copies, 3 periods
  mexhost::CallResult after = module.call(1, in.list());  // the module works on
  EXPECT_TRUE(after.ok) << after.message;
  mexhost::destroyOutputs(after);
}

// The last value of each row is the line number expected in the kernel's error locations, so it
// must follow the locations the kernels report.
INSTANTIATE_TEST_SUITE_P(Modules, RootModulusGateway,
                         ::testing::Values(Module{"orvane", 0.6, 8}, Module{"orvanen", 1.0, 11}),
                         [](const ::testing::TestParamInfo<Module>& info) {
                           // The word becomes part of the test name, where googletest accepts only
                           // letters, digits and underscores and needs each name to be unique.
                           return info.param.word;
                         });

}  // namespace
