// The modules tilmar_mex and tilmarn_mex through their gateways. They take
// different arguments, so each module describes its calls; the tests that
// hold for both run on both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/module_harness.h"

namespace {

using testing_support::Inputs;
using testing_support::valuesOf;

using Arguments = void (*)(Inputs&);

// One call that must be refused. The pointers are plain, so whoever runs the case has to hand them
// to an Inputs, which frees them.
struct BadArgument {
  const char* what;
  // A vector, since the modules take different numbers of arguments: 2 for tilmar and 4 for
  // tilmarn.
  std::vector<mxArray*> arguments;
  const char* named;
};

// A call that passes the gateway's argument checks and fails in the kernel. The inputs are a
// function, so the arrays are made inside the test and not while the tables are being set up.
struct KernelError {
  Arguments inputs;
  const char* identifier;
  const char* message;
};

// Everything the shared tests need to know about one module. The two tables below fill it by
// position, so a new field must be added to both in the same place.
struct WeightModule {
  // Used three ways: to find the module, to form the name ending in _mex in its messages, and as
  // the suffix of the test names, which allows only letters, digits and underscores.
  const char* word;
  int outputCount;
  // Must supply exactly one input too few, because the test takes this list's size plus 1 as the
  // count the message should state.
  Arguments tooFewInputs;
  Arguments storageExample;  // outputs of 16 doubles' storage, the kernel's first capacity
  Arguments emptyInputs;
  std::vector<size_t> emptyColumns;  // of each output; every output has 0 rows
  // A function, so that the arrays come into being after the test has read its baseline of live
  // allocations.
  std::vector<BadArgument> (*badArguments)();
  std::vector<KernelError> kernelErrors;
  std::vector<Arguments> sweepExamples;  // valid calls for the failure sweeps
  // A strict bound: the number of injected failures must be greater than this.
  int moreAllocationsThan;  // the sweep of each example injects
  // An inclusive bound, unlike the one above: exactly this many polls is enough.
  int leastPolls;           // the interrupt sweep of each example reaches
};

// ---- tilmar ----

void tilmarOneInput(Inputs& in) { in.scalar(1); }
// Three elements with s = 1 give 3 periods and so 3 x 3 results, whose 9 elements fit the first
// capacity of 16.
void tilmarThreeByThree(Inputs& in) { in.column({0.1, 0.2, 0.3}).scalar(1); }
// The column is 0 x 1, not 0 x 0; the second form is among the arguments that are refused.
void tilmarNoPeriod(Inputs& in) { in.column({}).scalar(2); }
void tilmarNegativeSize(Inputs& in) { in.column({1, 2, 3}).scalar(-1); }
void tilmarThreePeriods(Inputs& in) { in.column({0.5, 0.2, 0.5, 0.2, 0.5, 0.2}).scalar(2); }

// Each case spoils one argument and leaves the other valid, so the name in the message can only be
// that of the spoiled one. The char case uses a single letter, a 1 x 1 array, so that its class is
// wrong and not its shape.
std::vector<BadArgument> tilmarBadArguments() {
  return {
      {"complex phivec", {mxCreateDoubleMatrix(2, 1, mxCOMPLEX), mxCreateDoubleScalar(1)},
       "'phivec'"},
      {"single phivec",
       {mxCreateNumericMatrix(2, 1, mxSINGLE_CLASS, mxREAL), mxCreateDoubleScalar(1)},
       "'phivec'"},
      {"int32 phivec",
       {mxCreateNumericMatrix(2, 1, mxINT32_CLASS, mxREAL), mxCreateDoubleScalar(1)},
       "'phivec'"},
      {"logical phivec", {mxCreateLogicalMatrix(2, 1), mxCreateDoubleScalar(1)}, "'phivec'"},
      {"row phivec", {mxCreateDoubleMatrix(1, 2, mxREAL), mxCreateDoubleScalar(1)}, "'phivec'"},
      {"0 x 0 phivec", {mxCreateDoubleMatrix(0, 0, mxREAL), mxCreateDoubleScalar(1)},
       "'phivec'"},
      {"char s", {mxCreateDoubleMatrix(2, 1, mxREAL), mxCreateString("a")}, "'s'"},
      {"vector s", {mxCreateDoubleMatrix(2, 1, mxREAL), mxCreateDoubleMatrix(1, 2, mxREAL)},
       "'s'"},
      {"empty s", {mxCreateDoubleMatrix(2, 1, mxREAL), mxCreateDoubleMatrix(0, 0, mxREAL)},
       "'s'"},
  };
}

// The error text starts with the cause in terms of the arguments, then gives the kernel's own
// message, then the locations from the innermost call outwards.
const WeightModule kTilmar = {
    "tilmar",
    2,
    tilmarOneInput,
    tilmarThreeByThree,
    tilmarNoPeriod,
    {0, 0},
    tilmarBadArguments,
    {{tilmarNegativeSize, "EMLRT:runTime:NegativeValue",
      "s = -1 must be positive: with 3 elements in phivec it gives T = -3 periods.\n"
      "Value -3 must be non-negative.\n  at eye (line 88, column 11)\n  at tilmar (line 5)"}},
    {tilmarThreePeriods},
    10,
    4,
};

// ---- tilmarn ----

// Lag order 1: phimat [0.5; 0.4; 0.3], ephimat [0.2; 0.1; 0.05], M = 2,
// horizon = 1.
void orderOneExample(Inputs& in) {
  // The storage test relies on this staying small: the results have 9, 9 and 3 elements, all
  // within 16.
  in.matrix({0.5, 0.4, 0.3}, 3, 1).matrix({0.2, 0.1, 0.05}, 3, 1).scalar(2).scalar(1);
}

// Lag order 2, the same row [0.5 0.2] in every period: every product goes
// through the BLAS.
void orderTwoExample(Inputs& in) {
  // Each matrix is given by columns, first the lag 1 values of the three periods and then those of
  // lag 2.
  in.matrix({0.5, 0.5, 0.5, 0.2, 0.2, 0.2}, 3, 2)
      .matrix({0.5, 0.5, 0.5, 0.2, 0.2, 0.2}, 3, 2)
      .scalar(2)
      .scalar(1);
}

// The horizon is left out, which makes this one input short of the four.
void tilmarnThreeInputs(Inputs& in) { in.matrix({0.5}, 1, 1).matrix({0.5}, 1, 1).scalar(0); }
// Zero rows but two columns: the lag order is still 2 although there is no period to apply it to.
void tilmarnNoPeriod(Inputs& in) { in.matrix({}, 0, 2).matrix({}, 0, 2).scalar(2).scalar(0); }
// The horizon asks for one period out of sample with none in sample before it, which is the case
// the first kernel error describes.
void tilmarnNoSample(Inputs& in) { in.matrix({}, 0, 1).matrix({0.5}, 1, 1).scalar(0).scalar(1); }
// The largest int32 horizon is accepted and only the loop over it overflows.
void tilmarnLargestHorizon(Inputs& in) {
  // With 0 rows the period count is 0 + 2147483647, the largest int32; a loop ending there would
  // have to step its counter once more, so the largest count accepted is 2147483646.
  in.matrix({}, 0, 1).matrix({}, 0, 1).scalar(-1).scalar(2147483647);
}
void tilmarnTooWide(Inputs& in) {
  // The identity matrix built for this width would have more than 2147483647 elements, as any side
  // from 46341 up does. The second matrix has no rows but the same number of columns.
  in.add(mxCreateDoubleMatrix(1, 46342, mxREAL)).matrix({}, 0, 46342).scalar(0).scalar(0);
}

// The arguments stand in call order: phimat, ephimat, M, horizon. The two helpers create a fresh
// array each time, because each one ends up owned by a single Inputs.
std::vector<BadArgument> tilmarnBadArguments() {
  auto matrix = [] { return mxCreateDoubleMatrix(2, 1, mxREAL); };
  auto scalar = [] { return mxCreateDoubleScalar(1); };
  const size_t cube[3] = {2, 1, 2};
  return {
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
}

// The third result has M + 1 columns whatever the horizon, so the empty call with M = 2 expects 0,
// 0 and 3 columns. The three kernel errors cover an index, a size and a loop counter out of range.
const WeightModule kTilmarn = {
    "tilmarn",
    3,
    tilmarnThreeInputs,
    orderOneExample,
    tilmarnNoPeriod,
    {0, 0, 3},
    tilmarnBadArguments,
    {{tilmarnNoSample, "EMLRT:runTime:IndexOutOfBounds",
      "phimat has no rows: the out-of-sample weights of horizon = 1 period need at least one "
      "in-sample period.\n"
      "Index 2 is out of bounds for array 'beta' (valid range 1..1).\n"
      "  at tilmarn (line 17, column 39)"},
     {tilmarnTooWide, "EMLRT:runTime:SizeOverflow",
      "Array size exceeds the maximum of 2147483647 elements.\n"
      "  at eye (line 1, column 14)\n"
      "  at tilmarn (line 15)"},
     {tilmarnLargestHorizon, "Coder:toolbox:int_forloop_overflow",
      "size(phimat, 1) + horizon = 0 + 2147483647 periods: the period loop's 32-bit counter "
      "cannot reach 2147483647, so size(phimat, 1) + horizon may be at most 2147483646.\n"
      "The loop counter of class int32 would overflow on the last iteration of the loop.\n"
      "  at eml_int_forloop_overflow_check (line 87, column 21)\n"
      "  at eml_int_forloop_overflow_check (line 20)"}},
    {orderOneExample, orderTwoExample},
    15,
    12,  // 4 periods of 2 product steps
};

// ---- both ----

class WeightGateway : public ::testing::TestWithParam<const WeightModule*> {
 protected:
  const WeightModule& m = *GetParam();
  // Loaded anew for each test and each module, so no state of a module carries over from one test
  // to the next.
  mexhost::ModuleFile module{testing_support::modulePath(GetParam()->word)};
};

TEST_P(WeightGateway, OutputsAreTheStorageTheKernelGrew) {
  Inputs in;
  m.storageExample(in);
  mexhost::CallResult r = module.call(m.outputCount, in.list());
  ASSERT_TRUE(r.ok) << r.message;
  // At most 9 elements in storage of the kernel's capacity, 16 doubles: a
  // copy would have been sized to the elements.
  for (const mxArray* output : r.outputs) {
    EXPECT_EQ(16 * int64_t(sizeof(double)), mexhostBlockSize(mxGetData(output)));
  }
  mexhost::destroyOutputs(r);
}

TEST_P(WeightGateway, EmptyResultsHaveTheirExtentsAndNoStorage) {
  Inputs in;
  m.emptyInputs(in);
  mexhost::CallResult r = module.call(m.outputCount, in.list());
  ASSERT_TRUE(r.ok) << r.message;
  // Stops the test on a mismatch, because the loop below uses the same index for both lists.
  ASSERT_EQ(m.emptyColumns.size(), r.outputs.size());
  for (size_t k = 0; k < r.outputs.size(); ++k) {
    EXPECT_EQ(0u, mxGetM(r.outputs[k])) << k;
    EXPECT_EQ(m.emptyColumns[k], mxGetN(r.outputs[k])) << k;
    EXPECT_EQ(nullptr, mxGetData(r.outputs[k])) << k;
  }
  mexhost::destroyOutputs(r);
}

TEST_P(WeightGateway, ArgumentCountsAreCheckedInputsFirst) {
  const std::string word = m.word;
  Inputs tooFew;
  m.tooFewInputs(tooFew);
  // Too few inputs and one output too many in the same call: the input error has to win.
  mexhost::CallResult r = module.call(m.outputCount + 1, tooFew.list());
  EXPECT_EQ("EMLRT:runTime:WrongNumberOfInputs", r.identifier);
  EXPECT_EQ(word + "_mex takes exactly " + std::to_string(tooFew.list().size() + 1) + " inputs.",
            r.message);

  Inputs all;
  m.storageExample(all);
  // The inputs are now valid, which leaves the output count as the only thing to complain about.
  r = module.call(m.outputCount + 1, all.list());
  EXPECT_EQ("EMLRT:runTime:TooManyOutputArguments", r.identifier);
  EXPECT_EQ("Too many output arguments: " + word +
                "_mex returns fewer outputs than were requested.",
            r.message);
}

TEST_P(WeightGateway, ArgumentsOfTheWrongClassOrShapeAreRejectedByName) {
  // Has to come before badArguments is called, since that call creates the arrays of all the cases
  // at once.
  const int64_t live = mexhostLiveAllocations();
  for (const BadArgument& c : m.badArguments()) {
    Inputs in;
    // Ownership passes here, one array at a time and in call order; the vector in the case keeps
    // only pointers that are no longer its concern.
    for (mxArray* argument : c.arguments) in.add(argument);
    mexhost::CallResult r = module.call(m.outputCount, in.list());
    EXPECT_EQ("EMLRT:runTime:InvalidArgument", r.identifier) << c.what;
    EXPECT_NE(std::string::npos, r.message.find(std::string("Argument ") + c.named)) << r.message;
  }
  EXPECT_EQ(live, mexhostLiveAllocations());
}

TEST_P(WeightGateway, KernelErrorsArriveWithTheirLocations) {
  for (const KernelError& e : m.kernelErrors) {
    Inputs in;
    e.inputs(in);
    mexhost::CallResult r = module.call(m.outputCount, in.list());
    EXPECT_EQ(e.identifier, r.identifier);
    // The whole text is compared, so a changed location or a reworded line in the kernel's message
    // has to be changed in the table too.
    EXPECT_EQ(e.message, r.message);
  }
}

TEST_P(WeightGateway, EveryAllocationFailureEndsCleanly) {
  for (Arguments example : m.sweepExamples) {
    Inputs in;
    example(in);
    // Inputs are built once per example and serve every call of the sweep, so the module must
    // leave them unchanged and unreleased when it fails.
    EXPECT_GT(testing_support::sweepAllocationFailures(module, m.outputCount, in),
              m.moreAllocationsThan);
  }
}

TEST_P(WeightGateway, AnInterruptAtEveryPollEndsCleanly) {
  for (Arguments example : m.sweepExamples) {
    Inputs in;
    example(in);
    EXPECT_GE(testing_support::sweepInterrupts(module, m.outputCount, in), m.leastPolls);
    // Run on the same loaded module right after the sweep, so state left over from an interrupted
    // call would show here.
    mexhost::CallResult after = module.call(m.outputCount, in.list());  // the module works on
    EXPECT_TRUE(after.ok) << after.message;
    mexhost::destroyOutputs(after);
  }
}

// The tables are passed by address, so both must stay alive for the whole run, which objects at
// namespace scope do.
INSTANTIATE_TEST_SUITE_P(Modules, WeightGateway, ::testing::Values(&kTilmar, &kTilmarn),
                         [](const ::testing::TestParamInfo<const WeightModule*>& info) {
                           return std::string(info.param->word);
                         });

// ---- each module's own ----

TEST(TilmarGateway, ReturnsBothWeightMatrices) {
  mexhost::ModuleFile module{testing_support::modulePath("tilmar")};
  Inputs in;
  in.column({0.5, 0.5}).scalar(1);
  mexhost::CallResult r = module.call(2, in.list());
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_EQ(2u, r.outputs.size());
  // In column order, this is the lower triangular [0.25 0; 0.5 0.25]; the second result is [1 0.5;
  // 0 1].
  EXPECT_EQ((std::vector<double>{0.25, 0.5, 0.0, 0.25}), valuesOf(r.outputs[0]));
  EXPECT_EQ((std::vector<double>{1.0, 0.0, 0.5, 1.0}), valuesOf(r.outputs[1]));
  mexhost::destroyOutputs(r);
}

TEST(TilmarGateway, FewerRequestedOutputsReturnTheFirstAndReleaseB) {
  // 100 periods: B's storage is too large for the call's own arena, so
  // only releasing it leaves nothing alive.
  mexhost::ModuleFile module{testing_support::modulePath("tilmar")};
  Inputs in;
  // With s = 1 the 100 elements are 100 periods, and a 100 x 100 result takes 10000 doubles, or
  // 80000 bytes.
  in.column(std::vector<double>(100, 0.5)).scalar(1);
  mexhost::CallResult both = module.call(2, in.list());
  ASSERT_TRUE(both.ok) << both.message;
  // Read while both results of the reference call are alive; they stay so through the loop, and
  // each pass must come back to this count.
  const int64_t live = mexhostLiveAllocations();
  for (int nlhs : {0, 1}) {
    mexhost::CallResult r = module.call(nlhs, in.list());
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(1u, r.outputs.size());
    EXPECT_EQ(valuesOf(both.outputs[0]), valuesOf(r.outputs[0])) << nlhs;
    mexhost::destroyOutputs(r);
    EXPECT_EQ(live, mexhostLiveAllocations()) << nlhs;  // the unrequested B was released
  }
  mexhost::destroyOutputs(both);
}

// The plain product's step: F(1,1) * A(1,1) + 0.
double scalarStep(double F, double A) { return F * A + 0.0; }

TEST(TilmarnGateway, ReturnsTheThreeWeightMatrices) {
  mexhost::ModuleFile module{testing_support::modulePath("tilmarn")};
  Inputs in;
  orderOneExample(in);
  mexhost::CallResult r = module.call(3, in.list());
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_EQ(3u, r.outputs.size());
  // Built with the kernel's order of multiplication, since the results are compared for exact
  // equality and floating-point products depend on their grouping.
  const double b1 = scalarStep(scalarStep(0.5, 0.4), 0.3);  // period 1, last weight
  const double b2 = scalarStep(0.4, 0.3);
  const double b3 = scalarStep(0.3, 0.2);
  const double b3last = scalarStep(b3, 0.1);
  const double b2last = scalarStep(b2, 0.2);
  // The first column runs 0.5 * 0.4 * 0.3, 0.4 * 0.3, 0.3; moving right, a row takes on the
  // ephimat factors 0.2 and then 0.1.
  EXPECT_EQ((std::vector<double>{b1, b2, 0.3, 0, b2last, b3, 0, 0, b3last}),
            valuesOf(r.outputs[0]));
  EXPECT_EQ((std::vector<double>{1, 0, 0, 0.5, 1, 0, scalarStep(0.5, 0.4), 0.4, 1}),
            valuesOf(r.outputs[1]));
  EXPECT_EQ((std::vector<double>{1, 0.2, scalarStep(0.2, 0.1)}), valuesOf(r.outputs[2]));
  EXPECT_EQ(1u, mxGetM(r.outputs[2]));
  EXPECT_EQ(3u, mxGetN(r.outputs[2]));
  mexhost::destroyOutputs(r);
}

TEST(TilmarnGateway, FewerRequestedOutputsStillComputeAllThree) {
  mexhost::ModuleFile module{testing_support::modulePath("tilmarn")};
  Inputs in;
  orderTwoExample(in);
  const int64_t live = mexhostLiveAllocations();
  // Clears the allocation count but must not disturb the live count, which is compared at the end
  // across several resets.
  mexhostResetCounters();
  mexhost::CallResult all = module.call(3, in.list());
  const int64_t allocationsForAll = mexhostAllocationCount();
  ASSERT_TRUE(all.ok) << all.message;
  for (int nlhs : {1, 0}) {
    mexhostResetCounters();
    mexhost::CallResult r = module.call(nlhs, in.list());
    ASSERT_TRUE(r.ok) << r.message;
    // The same number of allocations as for three outputs shows that the count requested does not
    // shorten the computation.
    EXPECT_EQ(allocationsForAll, mexhostAllocationCount()) << nlhs;
    ASSERT_EQ(1u, r.outputs.size());
    EXPECT_EQ(valuesOf(all.outputs[0]), valuesOf(r.outputs[0]));  // Xbeta
    mexhost::destroyOutputs(r);
  }
  mexhost::destroyOutputs(all);
  EXPECT_EQ(live, mexhostLiveAllocations());  // the unrequested results were released

  // betamat's period needs a row that does not exist: asking for Xbeta
  // alone does not skip it.
  Inputs missingRow;
  // M = 0 and a horizon of 1 with an ephimat of 0 rows: the in-sample part is complete, and only
  // the period after it lacks its row.
  missingRow.matrix({0.5, 0.4, 0.3}, 3, 1).matrix({}, 0, 1).scalar(0).scalar(1);
  const int64_t liveWithInputs = mexhostLiveAllocations();
  mexhost::CallResult r = module.call(1, missingRow.list());
  EXPECT_EQ("EMLRT:runTime:IndexOutOfBounds", r.identifier);
  EXPECT_NE(std::string::npos, r.message.find("array 'phimatl'")) << r.message;
  EXPECT_EQ(liveWithInputs, mexhostLiveAllocations());
}

}  // namespace

namespace {

TEST(TilmarnGateway, ThePeriodLoopPollsOncePerPeriod) {
  // No product steps (M = 0): only the gateway's four input polls and
  // the period loop's poll remain, and an interrupt inside the loop ends
  // the call.
  mexhost::ModuleFile module{testing_support::modulePath("tilmarn")};
  Inputs in;
  // 2000 rows and a horizon of 0 make 2000 periods, enough for the loop's share of the polls to
  // stand far above the gateway's 4.
  in.column(std::vector<double>(2000, 0.5)).matrix({}, 0, 1).scalar(0).scalar(0);
  mexhostResetCounters();
  mexhost::CallResult clean = module.call(1, in.list());
  ASSERT_TRUE(clean.ok) << clean.message;
  EXPECT_EQ(4 + 2000, mexhostPollCount());
  mexhost::destroyOutputs(clean);

  const int64_t live = mexhostLiveAllocations();
  mexhostResetCounters();
  // Polls 1 to 4 belong to the inputs and poll 5 to the first period, so the tenth falls in period
  // 6, well inside the loop.
  mexhostInterruptAtPoll(10);
  mexhost::CallResult interrupted = module.call(1, in.list());
  // Disarms the interrupt before anything else runs, so that no later call is stopped by it.
  mexhostInterruptAtPoll(0);
  EXPECT_EQ("EMLRT:runTime:UserInterrupt", interrupted.identifier);
  mexhost::destroyOutputs(interrupted);
  EXPECT_EQ(live, mexhostLiveAllocations());
}

}  // namespace
