/*
 * Builds the table that the reliability tests draw their calls from: each module's arguments, its
 * calls with the outcome each must have, the outcomes of well-shaped but unusual values, and the
 * error identifiers it can raise. Small helpers make the argument values and the outcomes, and one
 * builder per module, or per pair of modules told apart by a flag, puts them together as a
 * ModuleEntry. The tvvar and tvp builders state a base call once and derive their cases from
 * copies of it. modules() runs the builders on its first call and keeps the result, which
 * moduleEntry() searches by word. Outcomes of special scalars are matched by position with
 * specialScalars(), so that order binds the builders.
 */
#include "reliability/module_table.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace reliability {

// The initializers go by position: class, complex flag, extents, values. The other makers below
// use the same order.
ArgumentValue scalar(double value) { return ArgumentValue{mxDOUBLE_CLASS, false, {1, 1}, {value}}; }

// An empty list gives 0 x 1, not 0 x 0. The entries rely on this, since 0 x 1 is the empty shape
// they expect a column argument to have.
ArgumentValue column(std::vector<double> values) {
  const size_t rows = values.size();
  return ArgumentValue{mxDOUBLE_CLASS, false, {rows, 1}, std::move(values)};
}

// Values are listed column by column, as MATLAB stores them: {0.5, 0.5, 0.5, 0.2, 0.2, 0.2} as 3 x
// 2 has a first column of 0.5 and a second of 0.2. The number of values is not checked against the
// extents here.
ArgumentValue matrix(std::vector<double> values, size_t rows, size_t columns) {
  return ArgumentValue{mxDOUBLE_CLASS, false, {rows, columns}, std::move(values)};
}

// The extents are kept as given, trailing ones included. {2, 3, 1} stays three extents long in the
// table, and the last one varies slowest in the list of values.
ArgumentValue array3(std::vector<double> values, std::vector<size_t> extents) {
  return ArgumentValue{mxDOUBLE_CLASS, false, std::move(extents), std::move(values)};
}

// Changes the class alone. The values stay doubles in the table and are converted when buildArray
// makes the host array.
ArgumentValue asClass(ArgumentValue value, mxClassID classId) {
  value.classId = classId;
  return value;
}

// Sets the flag alone; no imaginary values are stored in the table. The entries use it for calls
// that must end with kInvalidArgument.
ArgumentValue asComplex(ArgumentValue value) {
  value.complex = true;
  return value;
}

// An empty identifier marks a call that succeeds. The extent list stays empty, so such an outcome
// states rows and columns and nothing about further dimensions.
Outcome returns(size_t rows, size_t columns) { return Outcome{"", rows, columns, {}}; }

// The list must hold at least one extent, because the first is read unchecked. Rows and columns
// are the first two extents, not a folded shape: {2, 2, 3, 3} gives 2 rows, 2 columns and the full
// list beside them.
Outcome returnsArray(std::vector<size_t> extents) {
  return Outcome{"", extents[0], extents.size() > 1 ? extents[1] : 1, extents};
}

// The identifier must not be empty, or the outcome would read as a success of 0 x 0.
Outcome fails(const char* identifier) { return Outcome{identifier, 0, 0, {}}; }

// The order is a contract: scalarOutcomes pairs its list with these values by index. A value
// added, removed or moved here needs the same change in each list of outcomes handed to
// scalarOutcomes, and a mere swap goes unnoticed by its length check.
const std::vector<SpecialScalar>& specialScalars() {
  // The values sit at the edges of what a size or count can be: no number, infinite, both zeros,
  // negative, fractional, the largest 32-bit integer and the next one up, and whole numbers far
  // past that range. The two zeros are separate because a division by them gives infinities of
  // opposite sign.
  static const std::vector<SpecialScalar> values = {
      {"NaN", std::nan("")},  {"+Inf", HUGE_VAL},         {"-Inf", -HUGE_VAL},
      {"+0", 0.0},            {"-0", -0.0},               {"-1", -1.0},
      {"0.5", 0.5},           {"2^31-1", 2147483647.0},   {"2^31", 2147483648.0},
      {"2^53", 9007199254740992.0}, {"1e300", 1e300}};
  return values;
}

namespace {

// Identifiers that several builders share are spelled once here, so that a case's expected outcome
// and the module's list of identifiers use the same text.
const char* const kInvalidArgument = "EMLRT:runTime:InvalidArgument";
const char* const kNonIntegerValue = "EMLRT:runTime:NonIntegerValue";
const char* const kNegativeValue = "EMLRT:runTime:NegativeValue";
const char* const kIndexOutOfBounds = "EMLRT:runTime:IndexOutOfBounds";
const char* const kSizeMismatch = "EMLRT:runTime:SizeMismatch";
const char* const kSizeOverflow = "EMLRT:runTime:SizeOverflow";
const char* const kNonIntegerInput = "Coder:MATLAB:NonIntegerInput";
const char* const kPmaxsize = "Coder:MATLAB:pmaxsize";
// Expected where a root calculation is left with an empty slice or with no period at all, as in
// the orvane entries.
const char* const kNoRoots = "Coder:toolbox:eml_min_or_max_varDimZero";
// tvpDrawPath declares a local constant of the same name with a different identifier, which hides
// this one inside that function.
const char* const kNonFinite = "MATLAB:roots:NonFiniteInput";

// The gateway's and run-time's identifiers, which every module can raise,
// and the kernel's own.
std::vector<std::string> raises(std::initializer_list<const char*> kernelIdentifiers) {
  // Because kInvalidArgument and kSizeOverflow are in this common part, a builder may expect them
  // in its cases without passing them to raises(). tilmar does so for single_phivec and
  // capacity_beyond_int32.
  std::vector<std::string> identifiers = {
      "EMLRT:runTime:WrongNumberOfInputs", "EMLRT:runTime:TooManyOutputArguments",
      kInvalidArgument, "EMLRT:runTime:OutOfMemory", kSizeOverflow,
      "EMLRT:runTime:UserInterrupt", "Coder:toolbox:int_forloop_overflow"};
  identifiers.insert(identifiers.end(), kernelIdentifiers.begin(), kernelIdentifiers.end());
  return identifiers;
}

// One outcome per special scalar value, in the order of specialScalars().
std::vector<ValidShapedInput> scalarOutcomes(int position, const std::vector<Outcome>& outcomes) {
  // `position` is the zero-based place of the argument in the call, the same index that the
  // builders use to replace an argument.
  const std::vector<SpecialScalar>& values = specialScalars();
  // A list of the wrong length would pair outcomes with the wrong values or read past its end. The
  // exception leaves through modules(), since the builders run while its table is made.
  if (outcomes.size() != values.size()) throw std::logic_error("one outcome per special value");
  std::vector<ValidShapedInput> inputs;
  for (size_t k = 0; k < values.size(); ++k) {
    // The variant's name is stored, not the number, so the name is what ties this entry back to
    // specialScalars().
    inputs.push_back({position, values[k].variant, outcomes[k]});
  }
  return inputs;
}

// The outcomes of the four empty shapes of a matrix argument.
std::vector<ValidShapedInput> emptyOutcomes(int position, Outcome empty0x0, Outcome empty0x1,
                                            Outcome empty1x0, Outcome empty0x5) {
  // The outcomes must be passed in this order: 0 x 0, 0 x 1, 1 x 0, 0 x 5. Column arguments do not
  // go through here; their entries list the single variant 0x1 by hand.
  return {{position, "0x0", std::move(empty0x0)},
          {position, "0x1", std::move(empty0x1)},
          {position, "1x0", std::move(empty1x0)},
          {position, "0x5", std::move(empty0x5)}};
}

// Keeps the order of the parts and of the entries within each, and drops no duplicates. The parts
// are copied, so a list may be joined with others and assigned back to itself.
std::vector<ValidShapedInput> joined(std::initializer_list<std::vector<ValidShapedInput>> parts) {
  std::vector<ValidShapedInput> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Repeats the whole block, not each value: {0.5, 0.2} three times gives 0.5, 0.2, 0.5, 0.2, 0.5,
// 0.2. This is how the builders lay out the same coefficients for several periods. Zero times
// gives an empty list.
std::vector<double> repeated(std::vector<double> block, int times) {
  std::vector<double> values;
  for (int k = 0; k < times; ++k) values.insert(values.end(), block.begin(), block.end());
  return values;
}

// Starts at 0 and climbs by 0.1, so ramp(30) ends at 2.9. The count must not be negative:
// converted to size_t it would ask for an enormous vector.
std::vector<double> ramp(int count) {
  std::vector<double> values(size_t(count), 0.0);
  for (int k = 0; k < count; ++k) values[size_t(k)] = 0.1 * k;
  return values;
}

// The length of phivec divided by s gives the number of periods T, and a successful call returns a
// T x T matrix. The expected outcomes below follow from that quotient.
ModuleEntry tilmar() {
  // Six coefficients, so s = 2 gives T = 3. The special values of s are worked out with the same
  // six, so another length here changes their outcomes too.
  const ArgumentValue orderTwo = column(repeated({0.5, 0.2}, 3));
  // 46341 is the smallest T whose square, 2147488281, passes 2^31 - 1, hence too_many_periods;
  // partial_block has T = 5 / 2 = 2.5. For the special values of s, either infinity gives 6 / s =
  // 0 and an empty result, while NaN and both zeros give no whole T. -1 gives T = -6, and 0.5
  // gives a whole T of 12, so that call fails later, at a fractional index.
  return ModuleEntry{
      "tilmar",
      {{"phivec", Shape::Column}, {"s", Shape::Scalar}},
      2,
      {
          {"order_two", {orderTwo, scalar(2)}, 2, returns(3, 3)},
          {"first_output_only", {orderTwo, scalar(2)}, 0, returns(3, 3)},
          {"early_stop", {column(std::vector<double>(40, 0.01)), scalar(1)}, 2, returns(40, 40)},
          {"nan_coefficient", {column({0.5, std::nan(""), 0.5}), scalar(1)}, 2, returns(3, 3)},
          {"no_periods", {column({}), scalar(2)}, 2, returns(0, 0)},
          {"partial_block", {column({1, 2, 3, 4, 5}), scalar(2)}, 2, fails(kNonIntegerInput)},
          {"too_many_periods", {column(std::vector<double>(46341, 0.0)), scalar(1)}, 2,
           fails(kPmaxsize)},
          // T = 5 / 2^-13 = 40960: B's 40960^2 elements need a capacity of 2^31.
          {"capacity_beyond_int32", {column({1, 2, 3, 4, 5}), scalar(std::ldexp(1.0, -13))}, 2,
           fails(kSizeOverflow)},
          {"negative_order", {column({1, 2, 3}), scalar(-1)}, 2, fails(kNegativeValue)},
          {"fractional_order", {column({1, 2, 3}), scalar(1.5)}, 2, fails(kNonIntegerValue)},
          {"one_coefficient_empty_block", {column({0.5}), scalar(0.5)}, 2, fails(kSizeMismatch)},
          {"single_phivec", {asClass(column({1, 2}), mxSINGLE_CLASS), scalar(1)}, 2,
           fails(kInvalidArgument)},
      },
      joined({
          {{0, "0x1", returns(0, 0)}},
          // T = 6 / s.
          scalarOutcomes(1, {fails(kNonIntegerInput), returns(0, 0), returns(0, 0),
                             fails(kNonIntegerInput), fails(kNonIntegerInput),
                             fails(kNegativeValue), fails(kNonIntegerValue),
                             fails(kNonIntegerInput), fails(kNonIntegerInput),
                             fails(kNonIntegerInput), fails(kNonIntegerInput)}),
      }),
      // SizeMismatch: a single coefficient read by an empty block index
      // (0 < s < 1) changes the orientation of the slice.
      raises({kNonIntegerInput, kPmaxsize, kNegativeValue, kNonIntegerValue, kSizeMismatch})};
}

// The result is square in the number of rows of phimat and does not grow with the horizon:
// horizons 0 and 1 both give 3 x 3 from three rows.
ModuleEntry tilmarn() {
  // phimat and ephimat must agree in columns, and a period without its row in ephimat is an index
  // error. missing_row and column_mismatch each break one of these.
  const ArgumentValue phimat = matrix({0.5, 0.4, 0.3}, 3, 1);
  const ArgumentValue ephimat = matrix({0.2, 0.1, 0.05}, 3, 1);
  // Two columns of three rows: the first column is 0.5 throughout, the second 0.2. It serves as
  // both matrices in the cases of order two.
  const ArgumentValue phimat2 = matrix({0.5, 0.5, 0.5, 0.2, 0.2, 0.2}, 3, 2);
  // M and horizon part ways at -1: M = -1 asks for 0 columns of betamat and succeeds, a horizon of
  // -1 is rejected. Both overflow at 2^31 - 1 already, because M + 1 and 3 + horizon then pass the
  // 32-bit range. Of the empty shapes, 0 x 1 alone has the single column of the matrix beside it,
  // so it ends with an index error and the others with SizeMismatch.
  return ModuleEntry{
      "tilmarn",
      {{"phimat", Shape::Matrix},
       {"ephimat", Shape::Matrix},
       {"M", Shape::Scalar},
       {"horizon", Shape::Scalar}},
      3,
      {
          {"order_one", {phimat, ephimat, scalar(2), scalar(1)}, 3, returns(3, 3)},
          {"order_two_blas", {phimat2, phimat2, scalar(2), scalar(1)}, 3, returns(3, 3)},
          {"first_output_only", {phimat2, phimat2, scalar(2), scalar(1)}, 1, returns(3, 3)},
          {"no_products", {phimat, ephimat, scalar(-1), scalar(1)}, 3, returns(3, 3)},
          {"no_periods", {matrix({}, 0, 2), matrix({}, 0, 2), scalar(0), scalar(0)}, 3,
           returns(0, 0)},
          {"missing_row", {phimat2, matrix({0.5, 0.5, 0.2, 0.2}, 2, 2), scalar(2), scalar(1)}, 3,
           fails(kIndexOutOfBounds)},
          {"products_past_beta", {phimat, ephimat, scalar(3), scalar(1)}, 3,
           fails(kIndexOutOfBounds)},
          {"column_mismatch", {phimat2, matrix({}, 0, 0), scalar(2), scalar(1)}, 3,
           fails(kSizeMismatch)},
          {"zero_order", {matrix({}, 3, 0), matrix({}, 3, 0), scalar(2), scalar(1)}, 3,
           fails(kNegativeValue)},
          {"fractional_horizon", {phimat, ephimat, scalar(2), scalar(2.5)}, 3,
           fails(kNonIntegerValue)},
          {"horizon_beyond_int32", {phimat, ephimat, scalar(2), scalar(2147483648.0)}, 3,
           fails(kSizeOverflow)},
      },
      joined({
          emptyOutcomes(0, fails(kSizeMismatch), fails(kIndexOutOfBounds), fails(kSizeMismatch),
                        fails(kSizeMismatch)),
          emptyOutcomes(1, fails(kSizeMismatch), fails(kIndexOutOfBounds), fails(kSizeMismatch),
                        fails(kSizeMismatch)),
          // M + 1 columns of betamat.
          scalarOutcomes(2, {fails(kNegativeValue), fails(kNonIntegerValue),
                             fails(kNegativeValue), returns(3, 3), returns(3, 3), returns(3, 3),
                             fails(kNonIntegerValue), fails(kSizeOverflow), fails(kSizeOverflow),
                             fails(kSizeOverflow), fails(kSizeOverflow)}),
          // horizon rows of betamat, T + horizon periods.
          scalarOutcomes(3, {fails(kNegativeValue), fails(kNonIntegerValue),
                             fails(kNegativeValue), returns(3, 3), returns(3, 3),
                             fails(kNegativeValue), fails(kNonIntegerValue),
                             fails(kSizeOverflow), fails(kSizeOverflow), fails(kSizeOverflow),
                             fails(kSizeOverflow)}),
      }),
      raises({kPmaxsize, kNegativeValue, kNonIntegerValue, kSizeMismatch, kIndexOutOfBounds})};
}

// vendrik and vendrikn take the same arguments and differ in how many
// shocks they need: vendrikn's weights run to the length of ystar.
ModuleEntry forecast(const char* word, bool fullLengthWeights) {
  // Used for both postphi and postfhi. Its rows stand for forecast steps, so two rows serve the
  // horizon of 2 in the worked example, which returns 1 x 2.
  const ArgumentValue half = matrix({0.5, 0.5}, 2, 1);
  const ArgumentValue shocks = column({1, 1, 1});
  const ArgumentValue ystar = column({1, 2, 3});
  // Four rows cover the horizon of 3 in full_path, and the two columns add a second lag.
  const ArgumentValue fullPhi = matrix({0.3, 0.01, 0.001, 0.2, 0.02, 0.05, 0.001, 0.1}, 4, 2);
  const ArgumentValue fullFhi = matrix({0.5, 0.4, 0.3, 0.2, 0.1, 0.2, 0.3, 0.4}, 4, 2);
  // Passed as both eplus and ystar, so their lengths agree; vendrikn needs this because its
  // weights run to the length of ystar.
  const ArgumentValue series = column(ramp(30));
  // Shocks that do not match the series: vendrik's weights run past the
  // end of beta, vendrikn's weights and shocks differ in number.
  const char* const unmatchedShocks = fullLengthWeights ? kSizeMismatch : kIndexOutOfBounds;
  // One row comes back with a column per step, so a horizon of 0 succeeds with 1 x 0. A horizon of
  // -1 does not end with kNegativeValue: three values less one still leave 2 path positions, and
  // the call fails at an index instead. -Inf does end with kNegativeValue, and 2^31 - 1 overflows
  // once the 3 is added.
  return ModuleEntry{
      word,
      {{"postphi", Shape::Matrix},
       {"postfhi", Shape::Matrix},
       {"eplus", Shape::Column},
       {"horizon", Shape::Scalar},
       {"ystar", Shape::Column}},
      1,
      {
          {"worked_example", {half, half, shocks, scalar(2), ystar}, 1, returns(1, 2)},
          {"full_path", {fullPhi, fullFhi, series, scalar(3), series}, 1, returns(1, 3)},
          {"no_output_requested", {half, half, shocks, scalar(2), ystar}, 0, returns(1, 2)},
          {"zero_horizon", {half, half, shocks, scalar(0), ystar}, 1, returns(1, 0)},
          {"shocks_beyond_series", {half, half, column({1, 1, 1, 1}), scalar(2), ystar}, 1,
           fails(unmatchedShocks)},
          {"one_shock_two_steps", {half, half, column({1}), scalar(2), column({1})}, 1,
           fails(kSizeMismatch)},
          {"no_lag_coefficients", {matrix({}, 2, 0), half, shocks, scalar(2), ystar}, 1,
           fails(kIndexOutOfBounds)},
          {"fractional_horizon", {half, half, shocks, scalar(2.5), ystar}, 1,
           fails(kNonIntegerValue)},
          {"path_beyond_int32", {half, half, shocks, scalar(2147483648.0), ystar}, 1,
           fails(kSizeOverflow)},
          {"complex_ystar", {half, half, shocks, scalar(2), asComplex(ystar)}, 1,
           fails(kInvalidArgument)},
      },
      joined({
          // No rows for step 1, or (1 x 0) no lag coefficient.
          emptyOutcomes(0, fails(kIndexOutOfBounds), fails(kIndexOutOfBounds),
                        fails(kIndexOutOfBounds), fails(kIndexOutOfBounds)),
          // No rows for step 1 or 2, or (0 x 5) more lags than ystar has.
          emptyOutcomes(1, fails(kIndexOutOfBounds), fails(kIndexOutOfBounds),
                        fails(kIndexOutOfBounds), fails(kIndexOutOfBounds)),
          {{2, "0x1", fails(unmatchedShocks)}},
          {{4, "0x1", fails(kIndexOutOfBounds)}},
          // nf + horizon path positions.
          scalarOutcomes(3, {fails(kNegativeValue), fails(kNonIntegerValue),
                             fails(kNegativeValue), returns(1, 0), returns(1, 0),
                             fails(kIndexOutOfBounds), fails(kNonIntegerValue),
                             fails(kSizeOverflow), fails(kSizeOverflow), fails(kSizeOverflow),
                             fails(kSizeOverflow)}),
      }),
      raises({kNegativeValue, kNonIntegerValue, kIndexOutOfBounds, kSizeMismatch})};
}

}  // namespace

// orvane and orvanen: the same arguments; `verdict` selects orvanen, which
// makes no check on the period count and walks the periods until one is
// unstable or the data run out.
ModuleEntry rootModulus(const char* word, bool verdict) {
  // With p = 2 this is two periods, {0.5, 0} and {0.3, 0.18}. Read as lag coefficients, the second
  // has the roots 0.6 and -0.3 (0.36 - 0.18 - 0.18 = 0), so neither period is unstable and both
  // forms go through all the data.
  const ArgumentValue parvec = column({0.5, 0, 0.3, 0.18});
  // orvane first divides the four coefficients by p. The infinities give 0 periods and so no
  // roots; +0 and -0 give infinities of opposite sign and therefore different errors. 0.5 gives 8
  // periods, a valid count, and fails at the empty slice. From 2^31 - 1 on, the quotient is a
  // fraction.
  const std::vector<Outcome> orvaneScalars = {
      fails(kNegativeValue),   fails(kNoRoots),         fails(kNoRoots),
      fails(kNonIntegerValue), fails(kNegativeValue),   fails(kNegativeValue),
      fails(kNoRoots),         fails(kNonIntegerValue), fails(kNonIntegerValue),
      fails(kNonIntegerValue), fails(kNonIntegerValue)};
  // p NaN, infinite, zero or negative: an empty slice; p of 2^31 - 1 and
  // more: a slice too long for any array.
  const std::vector<Outcome> orvanenScalars = {
      fails(kNoRoots),      fails(kNoRoots),      fails(kNoRoots),      fails(kNoRoots),
      fails(kNoRoots),      fails(kNoRoots),      fails(kNoRoots),      fails(kSizeOverflow),
      fails(kSizeOverflow), fails(kSizeOverflow), fails(kSizeOverflow)};
  // The flag decides where bad lengths surface. Five coefficients with p = 2 are 2.5 periods:
  // orvane rejects the count, orvanen passes two periods and runs out of data in the third. In
  // fractional_index the count 5 / 2.5 = 2 is whole, so both forms get as far as the slice and
  // fail at its fractional bound.
  return ModuleEntry{
      word,
      {{"parvec", Shape::Column}, {"p", Shape::Scalar}},
      1,
      {
          {"two_periods", {parvec, scalar(2)}, 1, returns(1, 1)},
          {"no_output_requested", {parvec, scalar(2)}, 0, returns(1, 1)},
          {"order_one", {column({0.5, -0.25, 0.9}), scalar(1)}, 1, returns(1, 1)},
          {"nan_coefficient", {column({0.5, std::nan("")}), scalar(2)}, 1, fails(kNonFinite)},
          {"empty_slice", {column({0.5, 0.5}), scalar(0.5)}, 1, fails(kNoRoots)},
          {"fractional_index", {column({.1, .2, .3, .4, .5}), scalar(2.5)}, 1,
           fails(kNonIntegerValue)},
          {"no_periods", {column({}), scalar(2)}, 1,
           fails(verdict ? kIndexOutOfBounds : kNoRoots)},
          {"partial_period", {column({.1, .2, .3, .4, .5}), scalar(2)}, 1,
           fails(verdict ? kIndexOutOfBounds : kNonIntegerValue)},
          {"one_coefficient_two_lags", {column({0.5}), scalar(2)}, 1,
           fails(verdict ? kSizeMismatch : kNonIntegerValue)},
          {"complex_parvec", {asComplex(parvec), scalar(2)}, 1, fails(kInvalidArgument)},
      },
      joined({{{0, "0x1", fails(verdict ? kIndexOutOfBounds : kNoRoots)}},
              scalarOutcomes(1, verdict ? orvanenScalars : orvaneScalars)}),
      raises({kNegativeValue, kNonIntegerValue, kIndexOutOfBounds, kSizeMismatch, kNoRoots,
              kNonFinite})};
}

// tvvar_maxmod and tvvar_stable: A of two 2 x 2 periods (p = 1); stable
// also takes bound. Period 2 of `explosive` has the eigenvalue 1.2.
ModuleEntry tvvarStability(const char* word, bool verdict) {
  // These modules report a bad lag order, layout or bound, and a coefficient that is not finite,
  // under identifiers of their own. Sizes too large and complex input still end with the shared
  // run-time ones.
  const char* const kLagOrder = "tvvar:InvalidLagOrder";
  const char* const kLayout = "tvvar:InvalidLayout";
  const char* const kBound = "tvvar:InvalidBound";
  const char* const kNonFiniteCoefficient = "tvvar:NonFiniteInput";
  // Four values per period, stored by columns. Both matrices are triangular, so their eigenvalues
  // stand on the diagonal: 0.5 and 0.3 in the first period, 0.9 and -1.2 in the second.
  const std::vector<double> twoPeriods = {0.5, 0.2, 0, 0.3, 0.9, 0, 0.4, -1.2};
  const ArgumentValue A = array3(twoPeriods, {2, 2, 2});
  // The base call. The verdict form adds bound to both this list and the argument list, which must
  // stay in step.
  std::vector<ArgumentValue> call = {A, scalar(1)};
  std::vector<ArgumentSpec> arguments = {{"A", Shape::Array3}, {"p", Shape::Scalar}};
  if (verdict) {
    // 1.5 lies above 1.2, the largest modulus in twoPeriods, so the second period stays within the
    // bound.
    call.push_back(scalar(1.5));
    arguments.push_back({"bound", Shape::Scalar});
  }
  // Replaces A and p together, because the two fix the number of periods between them: the same 2
  // x 4 matrix is two periods with p = 1 and one period with p = 2. The base call stays unchanged,
  // and the bound, where there is one, is carried over.
  auto with = [&](ArgumentValue a, double p) {
    std::vector<ArgumentValue> values = call;
    values[0] = std::move(a);
    values[1] = scalar(p);
    return values;
  };
  // p: NaN, +-Inf, +-0, -1, 0.5 are no lag order; 2^31 - 1 is one, but n*p
  // passes the largest extent; 2^31 and more pass the 32-bit range.
  const std::vector<Outcome> lagOrders = {
      fails(kLagOrder), fails(kLagOrder), fails(kLagOrder),    fails(kLagOrder),
      fails(kLagOrder), fails(kLagOrder), fails(kLagOrder),    fails(kSizeOverflow),
      fails(kLagOrder), fails(kLagOrder), fails(kLagOrder)};
  // Of the special values, the positive finite ones are accepted, from 0.5 up to 1e300. Infinity
  // is no valid bound, and neither are zero and NaN. The result is 1 x 1 whatever the verdict.
  const std::vector<Outcome> bounds = {
      fails(kBound),  fails(kBound),  fails(kBound),  fails(kBound),
      fails(kBound),  fails(kBound),  returns(1, 1),  returns(1, 1),
      returns(1, 1), returns(1, 1), returns(1, 1)};
  // A of 1 x 0 has one variable and no period, which succeeds just as no_period does. The other
  // empty shapes have no row, hence no variable, and are a layout error.
  std::vector<ValidShapedInput> validShaped =
      joined({emptyOutcomes(0, fails(kLayout), fails(kLayout), returns(1, 1), fails(kLayout)),
              scalarOutcomes(1, lagOrders)});
  // Position 2 exists in the verdict form alone, so its outcomes are added there.
  if (verdict) validShaped = joined({validShaped, scalarOutcomes(2, bounds)});
  std::vector<double> nanInSecond = twoPeriods;
  // Index 5 falls in the second period, which holds elements 4 to 7, so the first period is finite
  // and the NaN must be found later in the data.
  nanInSecond[5] = std::nan("");
  // The columns of A must be a multiple of n * p. columns_not_whole_periods has 3 columns where n
  // * p = 2 * 2 = 4.
  return ModuleEntry{
      word,
      arguments,
      2,
      {
          {"two_periods", call, 2, returns(1, 1)},
          {"first_output_only", call, 1, returns(1, 1)},
          {"no_output_requested", call, 0, returns(1, 1)},
          {"periods_side_by_side", with(matrix(twoPeriods, 2, 4), 1), 2, returns(1, 1)},
          {"no_period", with(array3({}, {2, 2, 0}), 1), 2, returns(1, 1)},
          {"two_lags", with(matrix(twoPeriods, 2, 4), 2), 2, returns(1, 1)},
          {"nan_coefficient", with(array3(nanInSecond, {2, 2, 2}), 1), 2,
           fails(kNonFiniteCoefficient)},
          {"columns_not_whole_periods", with(matrix({1, 2, 3, 4, 5, 6}, 2, 3), 2), 2,
           fails(kLayout)},
          {"fractional_order", with(A, 1.5), 2, fails(kLagOrder)},
          {"complex_A", with(asComplex(A), 1), 2, fails(kInvalidArgument)},
      },
      validShaped,
      raises({kLagOrder, kLayout, kNonFiniteCoefficient, kBound}),
      verdict ? 1 : 0};
}

// p: NaN, +-Inf, +-0, -1, 0.5 are no lag order; 2^31 - 1 is one, but
// with n = 2 n*p passes the largest extent; 2^31 and more pass the 32-bit
// range.
std::vector<Outcome> lagOrderOutcomes() {
  // Shared by tvvarResponses and tvvarForecast. The SizeOverflow entry holds because both base
  // calls have an A of two rows: n * p is then 2 * (2^31 - 1) = 4294967294.
  const char* const kLagOrder = "tvvar:InvalidLagOrder";
  return {fails(kLagOrder), fails(kLagOrder), fails(kLagOrder), fails(kLagOrder),
          fails(kLagOrder), fails(kLagOrder), fails(kLagOrder), fails(kSizeOverflow),
          fails(kLagOrder), fails(kLagOrder), fails(kLagOrder)};
}

// tvvar_irf and tvvar_irf_evolving: A of three 2 x 2 periods (p = 1), H =
// 2 and one impact matrix; the evolving form's sample is the first
// 3 - H = 1 period.
ModuleEntry tvvarResponses(const char* word, bool evolving) {
  const char* const kLagOrder = "tvvar:InvalidLagOrder";
  const char* const kLayout = "tvvar:InvalidLayout";
  // The second period has an eigenvalue of -1.2, so responses at that date grow with the horizon;
  // explosive_long_horizon depends on it.
  const std::vector<double> threePeriods = {0.5, 0.2, 0, 0.3, 0.9, 0,   0.4, -1.2,
                                            0.1, 0.1, 0.1, 0.1};
  const ArgumentValue A = array3(threePeriods, {2, 2, 3});
  // The evolving form needs H later periods for each date, which leaves 3 - 2 = 1 date. The fixed
  // form answers for all 3.
  const size_t dates = evolving ? 1 : 3;
  // The positions are A, p, H and the impact S. The lambda below replaces one of them by index and
  // leaves this call as it is.
  const std::vector<ArgumentValue> call = {A, scalar(1), scalar(2), matrix({1, 0.5, 0, 2}, 2, 2)};
  auto with = [&](size_t position, ArgumentValue value) {
    std::vector<ArgumentValue> values = call;
    values[position] = std::move(value);
    return values;
  };
  // n = 1000 and H = 3000 at one date: Phi would hold 3 * 10^9 elements.
  std::vector<ArgumentValue> tooMany = with(0, matrix(std::vector<double>(1000000, 0.0), 1000, 1000));
  // H = 3000 means 3001 horizons, and 3001 * 10^6 elements pass 2^31 - 1.
  tooMany[2] = scalar(3000);
  // The base impact is 2 x 2 and would not fit n = 1000; the call would then end with
  // SizeMismatch. A 0 x 0 impact stands for none, which leaves the size as the one thing to
  // reject.
  tooMany[3] = matrix({}, 0, 0);
  // The hosts drop trailing singleton extents: one date gives a 3-D Phi.
  auto responses = [&](size_t horizons, size_t count) {
    // Extents are variables, variables, horizons, dates. responses(3, 1) becomes {2, 2, 3} and
    // responses(1, 1) would become {2, 2}, but responses(1, 3) stays {2, 2, 1, 3}, since only
    // singletons at the end are dropped. Two extents are always left.
    std::vector<size_t> extents = {2, 2, horizons, count};
    while (extents.size() > 2 && extents.back() == 1) extents.pop_back();
    return returnsArray(extents);
  };
  // H: NaN and +Inf are no whole number, -Inf and -1 negative, 0.5
  // fractional, 0 leaves the impact alone, 2^31 - 1 and more give more
  // than 2^31 - 1 horizons.
  const Outcome none = responses(1, 3);
  // H = 0 suits both forms with one expectation: the evolving form's sample is then 3 - 0 = 3
  // dates, the same as the fixed form's. That is why `none` has 3 dates rather than `dates`.
  const std::vector<Outcome> horizons = {
      fails(kNonIntegerValue), fails(kNonIntegerValue), fails(kNegativeValue), none,
      none,                    fails(kNegativeValue),   fails(kNonIntegerValue),
      fails(kSizeOverflow),    fails(kSizeOverflow),    fails(kSizeOverflow),
      fails(kSizeOverflow)};
  // These cases hold for both forms and take the number of dates from `dates`. impact_per_date
  // needs one 2 x 2 matrix for each date, so its impact has a single slice in the evolving form
  // and three in the fixed one.
  std::vector<CallCase> cases = {
      {"responses", call, 1, responses(3, dates)},
      {"no_output_requested", call, 0, responses(3, dates)},
      {"no_impact", with(3, matrix({}, 0, 0)), 1, responses(3, dates)},
      {"impact_per_date", with(3, array3(repeated({1, 0.5, 0, 2}, int(dates)), {2, 2, dates})), 1,
       responses(3, dates)},
      {"periods_side_by_side", with(0, matrix(threePeriods, 2, 6)), 1, responses(3, dates)},
      {"impact_of_another_order", with(3, matrix({1, 0, 0, 0, 1, 0, 0, 0, 1}, 3, 3)), 1,
       fails(kSizeMismatch)},
      {"fractional_horizon", with(2, scalar(1.5)), 1, fails(kNonIntegerValue)},
      {"fractional_order", with(1, scalar(1.5)), 1, fails(kLagOrder)},
      {"complex_A", with(0, asComplex(A)), 1, fails(kInvalidArgument)},
  };
  // H is tied to the number of periods in the evolving form alone, so each form gets cases that
  // the other would end differently.
  if (evolving) {
    // Four steps ahead of three periods would leave a sample of 3 - 4 = -1 dates.
    cases.push_back({"horizon_beyond_periods", with(2, scalar(4)), 1, fails(kNegativeValue)});
  } else {
    // H may exceed the number of periods here, because each date keeps its own coefficients.
    // 1.2^2000 is about 10^158, which a double still holds, and the result has H + 1 = 2001
    // horizons.
    cases.push_back({"explosive_long_horizon", with(2, scalar(2000)), 1, responses(2001, 3)});
    cases.push_back({"responses_beyond_int32", tooMany, 1, fails(kSizeOverflow)});
  }
  // A 1 x 0: no period, so the evolving form's sample would be -H periods
  // long, and the fixed form's 2 x 2 impact has the wrong order.
  return ModuleEntry{
      word,
      {{"A", Shape::Array3}, {"p", Shape::Scalar}, {"H", Shape::Scalar}, {"S", Shape::Array3}},
      1,
      cases,
      joined({emptyOutcomes(0, fails(kLayout), fails(kLayout),
                            fails(evolving ? kNegativeValue : kSizeMismatch), fails(kLayout)),
              scalarOutcomes(1, lagOrderOutcomes()), scalarOutcomes(2, horizons),
              emptyOutcomes(3, responses(3, dates), fails(kSizeMismatch), fails(kSizeMismatch),
                            fails(kSizeMismatch))}),
      raises({kLagOrder, kLayout, kNegativeValue, kNonIntegerValue, kSizeMismatch}),
      evolving ? 0 : 1};
}

// tvvar_forecast: three steps of a VAR(2) in two variables.
ModuleEntry tvvarForecast() {
  const char* const kLagOrder = "tvvar:InvalidLagOrder";
  const char* const kLayout = "tvvar:InvalidLayout";
  // Eight values per period: the first lag's 2 x 2 matrix by columns, then the second lag's, 0.1
  // on its diagonal. The same 24 numbers are read again in other shapes below.
  std::vector<double> coefficients = repeated({0.5, 0.1, 0.2, 0.4, 0.1, 0, 0, 0.1}, 3);
  const ArgumentValue A = array3(coefficients, {2, 4, 3});
  // The shapes depend on each other: c and U have a column for each of A's 3 periods, and Ylast
  // has one for each of the 2 lags.
  const std::vector<ArgumentValue> call = {A, scalar(2), matrix({1, 1, 1, 1, 1, 1}, 2, 3),
                                           matrix({1, 2, 3, 4}, 2, 2),
                                           matrix({0.1, -0.1, 0.2, 0, 0.3, 0.5}, 2, 3)};
  auto with = [&](size_t position, ArgumentValue value) {
    std::vector<ArgumentValue> values = call;
    values[position] = std::move(value);
    return values;
  };
  // A row per variable and a column per step.
  const Outcome path = returns(2, 3);
  // Reads the 24 coefficients as six periods of one lag. The other arguments must change with p:
  // Ylast shrinks to one column and U grows to six. c is dropped, as its three columns would no
  // longer match the steps.
  std::vector<ArgumentValue> oneLag = with(1, scalar(1));
  oneLag[0] = array3(coefficients, {2, 2, 6});
  oneLag[2] = matrix({}, 0, 0);
  oneLag[3] = matrix({1, 2}, 2, 1);
  oneLag[4] = matrix(std::vector<double>(12, 0.1), 2, 6);
  // An empty 0 x 0 is accepted for c, where it means no intercept, but not for Ylast or U, which
  // the forecast cannot do without. The other empty shapes of c are a mismatch, not an absent
  // argument.
  return ModuleEntry{
      "tvvar_forecast",
      {{"A", Shape::Array3},
       {"p", Shape::Scalar},
       {"c", Shape::Matrix},
       {"Ylast", Shape::Matrix},
       {"U", Shape::Matrix}},
      1,
      {
          {"path", call, 1, path},
          {"no_output_requested", call, 0, path},
          {"no_intercept", with(2, matrix({}, 0, 0)), 1, path},
          {"periods_side_by_side", with(0, matrix(coefficients, 2, 12)), 1, path},
          {"one_lag_six_steps", oneLag, 1, returns(2, 6)},
          {"intercepts_of_another_length", with(2, matrix({1, 1}, 2, 1)), 1, fails(kSizeMismatch)},
          {"too_few_observed_values", with(3, matrix({1, 2}, 2, 1)), 1, fails(kSizeMismatch)},
          {"shocks_of_another_length", with(4, matrix({0, 0, 0, 0}, 2, 2)), 1,
           fails(kSizeMismatch)},
          {"fractional_order", with(1, scalar(1.5)), 1, fails(kLagOrder)},
          {"complex_shocks", with(4, asComplex(call[4])), 1, fails(kInvalidArgument)},
      },
      // A 1 x 0: one variable and no step, so c of two rows has the wrong
      // shape.
      joined({emptyOutcomes(0, fails(kLayout), fails(kLayout), fails(kSizeMismatch),
                            fails(kLayout)),
              scalarOutcomes(1, lagOrderOutcomes()),
              emptyOutcomes(2, path, fails(kSizeMismatch), fails(kSizeMismatch),
                            fails(kSizeMismatch)),
              emptyOutcomes(3, fails(kSizeMismatch), fails(kSizeMismatch), fails(kSizeMismatch),
                            fails(kSizeMismatch)),
              emptyOutcomes(4, fails(kSizeMismatch), fails(kSizeMismatch), fails(kSizeMismatch),
                            fails(kSizeMismatch))}),
      raises({kLagOrder, kLayout, kSizeMismatch})};
}

// tvp_draw_path: the VAR form of one variable and one lag (k = 2) over two
// dates, with two slices of Z; the plain form leaves out p and bound.
ModuleEntry tvpDrawPath() {
  // Hides the file's constant of the same name; within this function kNonFinite is the tvp
  // identifier.
  const char* const kNonFinite = "tvp:NonFiniteInput";
  const char* const kNotSymmetric = "tvp:NotSymmetric";
  const char* const kNotDefinite = "tvp:NotPositiveDefinite";
  const char* const kLagOrder = "tvp:InvalidLagOrder";
  const char* const kBound = "tvp:InvalidBound";
  const char* const kLayout = "tvp:InvalidLayout";
  const char* const kNoSlice = "tvp:NoSlice";
  // The extents are k = 2 coefficients, 2 dates and 2 slices. In the VAR form each slice is one
  // candidate draw, as every_slice_explosive shows.
  const ArgumentValue Z = array3({0.3, -0.2, 0.1, 0.4, -1.0, 0.5, 0.2, -0.3}, {2, 2, 2});
  // Positions 0 to 8 are Y, X, Sigma, Q, b0, P0, Z, p and bound. X holds a 1 and the lagged value
  // for each date: date 2 has 0.5, which is Y at date 1. One variable and one lag with an
  // intercept make k = 2, so p = 2, which needs 3, is a layout error.
  const std::vector<ArgumentValue> call = {
      matrix({0.5, 0.3}, 1, 2),           array3({1, 0.2, 1, 0.5}, {1, 2, 2}),
      scalar(1),                          matrix({0.01, 0, 0, 0.01}, 2, 2),
      column({0, 0.5}),                   matrix({0.1, 0, 0, 0.1}, 2, 2),
      Z,                                  scalar(1),
      scalar(1)};
  auto with = [&](size_t position, ArgumentValue value) {
    std::vector<ArgumentValue> values = call;
    values[position] = std::move(value);
    return values;
  };
  // Copies the first seven arguments, up to and including Z, so the call really has fewer
  // arguments instead of empty ones.
  std::vector<ArgumentValue> plain(call.begin(), call.begin() + 7);
  // The plain form takes a single slice, so Z is cut to its first 2 x 2 block.
  plain[6] = matrix({0.3, -0.2, 0.1, 0.4}, 2, 2);
  // Y, X and Z each have an extent for the dates. All three must go to 0 together, or the call
  // would end with a mismatch instead of a 2 x 0 path.
  std::vector<ArgumentValue> noDate = call;
  noDate[0] = matrix({}, 1, 0);
  noDate[1] = array3({}, {1, 2, 0});
  noDate[6] = array3({}, {2, 0, 2});
  // Intercept 0 and a lag coefficient of 3 at both dates, barely uncertain:
  // every slice draws an explosive path.
  std::vector<ArgumentValue> explosive = with(4, column({0, 3}));
  // A variance of 1e-8 is a standard deviation of 1e-4. The lag coefficient would have to move
  // from 3 to 1, about 20000 of those, to reach the bound. Q below is as small, so the second date
  // cannot drift there either.
  explosive[5] = matrix({1e-8, 0, 0, 1e-8}, 2, 2);
  explosive[3] = matrix({1e-8, 0, 0, 1e-8}, 2, 2);
  // Rows are the k coefficients and columns the dates, both 2 here; no_date, with 2 x 0, shows
  // which is which.
  const Outcome path = returns(2, 2);
  const Outcome mismatch = fails(kSizeMismatch);
  // p: NaN, +-Inf, -1, 0.5 and beyond the 32-bit range are no lag order;
  // +-0 is the plain form, which takes one slice of Z; 2^31 - 1 lags need
  // another k.
  const std::vector<Outcome> lagOrders = {
      fails(kLagOrder), fails(kLagOrder), fails(kLagOrder), mismatch,
      mismatch,         fails(kLagOrder), fails(kLagOrder), fails(kLayout),
      fails(kLagOrder), fails(kLagOrder), fails(kLagOrder)};
  // The same rule as for the bound of tvvar_stable: of the special values, the positive finite
  // ones pass. How tight the bound is does not change the shape of the result.
  const std::vector<Outcome> bounds = {fails(kBound), fails(kBound), fails(kBound), fails(kBound),
                                       fails(kBound), fails(kBound), path,          path,
                                       path,          path,          path};
  // A NaN in Y marks a missing value and is accepted, even at every date, while an infinite Y or a
  // NaN in X is an error. The bad value of sigma_not_positive_definite sits at the second date, so
  // checking the first alone would not find it. z_of_another_length has three dates against Y's
  // two.
  return ModuleEntry{
      "tvp_draw_path",
      {{"Y", Shape::Matrix},
       {"X", Shape::Array3},
       {"Sigma", Shape::Array3},
       {"Q", Shape::Matrix},
       {"b0", Shape::Column},
       {"P0", Shape::Matrix},
       {"Z", Shape::Array3},
       {"p", Shape::Scalar},
       {"bound", Shape::Scalar}},
      4,
      {
          {"var_form", call, 4, path},
          {"first_output_only", call, 1, path},
          {"no_output_requested", call, 0, path},
          {"plain_form", plain, 2, path},
          {"per_date_sigma", with(2, array3({1, 2}, {1, 1, 2})), 4, path},
          {"missing_observation", with(0, matrix({std::nan(""), 0.3}, 1, 2)), 4, path},
          {"nothing_observed", with(0, matrix({std::nan(""), std::nan("")}, 1, 2)), 4, path},
          {"no_date", noDate, 4, returns(2, 0)},
          {"every_slice_explosive", explosive, 4, path},
          {"infinite_observation", with(0, matrix({HUGE_VAL, 0.3}, 1, 2)), 4, fails(kNonFinite)},
          {"nan_regressor", with(1, array3({1, std::nan(""), 1, 0.5}, {1, 2, 2})), 4,
           fails(kNonFinite)},
          {"q_not_symmetric", with(3, matrix({0.01, 0.005, 0, 0.01}, 2, 2)), 4,
           fails(kNotSymmetric)},
          {"p0_not_positive_definite", with(5, matrix({0.1, 0, 0, -0.1}, 2, 2)), 4,
           fails(kNotDefinite)},
          {"sigma_not_positive_definite", with(2, array3({1, -1}, {1, 1, 2})), 4,
           fails(kNotDefinite)},
          {"z_without_slice", with(6, array3({}, {2, 2, 0})), 4, fails(kNoSlice)},
          {"k_not_the_var_layout", with(7, scalar(2)), 4, fails(kLayout)},
          {"z_of_another_length", with(6, array3(std::vector<double>(6, 0.1), {2, 3, 1})), 4,
           mismatch},
          {"complex_sigma", with(2, asComplex(scalar(1))), 4, fails(kInvalidArgument)},
      },
      joined({emptyOutcomes(0, mismatch, mismatch, mismatch, mismatch),
              emptyOutcomes(1, mismatch, mismatch, mismatch, mismatch),
              emptyOutcomes(2, mismatch, mismatch, mismatch, mismatch),
              emptyOutcomes(3, mismatch, mismatch, mismatch, mismatch),
              {{4, "0x1", mismatch}},
              emptyOutcomes(5, mismatch, mismatch, mismatch, mismatch),
              emptyOutcomes(6, mismatch, mismatch, mismatch, mismatch),
              scalarOutcomes(7, lagOrders), scalarOutcomes(8, bounds)}),
      raises({kSizeMismatch, kNonFinite, kNotSymmetric, kNotDefinite, kLagOrder, kBound, kLayout,
              kNoSlice, "tvp:IndefiniteCovariance"}),
      2};
}

// The reference stays valid for the rest of the program, so callers may keep pointers to entries.
const std::vector<ModuleEntry>& modules() {
  // Built once, on the first call. If a builder throws, the table stays unbuilt and the next call
  // tries again. Where one builder serves two modules, the flag must match the word: true selects
  // orvanen, vendrikn, tvvar_stable and tvvar_irf_evolving.
  static const std::vector<ModuleEntry> entries = {
      rootModulus("orvane", false),
      rootModulus("orvanen", true),
      tilmar(),
      tilmarn(),
      forecast("vendrik", false),
      forecast("vendrikn", true),
      tvvarStability("tvvar_maxmod", false),
      tvvarStability("tvvar_stable", true),
      tvvarResponses("tvvar_irf", false),
      tvvarResponses("tvvar_irf_evolving", true),
      tvvarForecast(),
      tvpDrawPath(),
  };
  return entries;
}

// The word must match exactly; the result refers into the table and is not a copy.
const ModuleEntry& moduleEntry(const std::string& word) {
  for (const ModuleEntry& entry : modules()) {
    if (entry.word == word) return entry;
  }
  throw std::out_of_range("no module entry for " + word);
}

}  // namespace reliability
