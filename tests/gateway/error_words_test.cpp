// Bad calls of every module, as a user makes them: each fails with its
// identifier at its site, and the message's first line names the user's
// arguments and the values that broke the rule.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/module_harness.h"

namespace {

using testing_support::Inputs;

// One argument: its values (column-major) and extents; 1 x 1 for a scalar.
struct Argument {
  // May be empty although rows * columns is not 0, which is how zeros() describes an argument. The
  // vector and the extents are handed to the harness separately.
  std::vector<double> values;
  // size_t, because some cases pass extents that a 32-bit integer cannot hold, such as 2147483648
  // rows.
  size_t rows;
  size_t columns;
};

Argument scalar(double value) { return {{value}, 1, 1}; }
// Builds an n x 1 argument whose length comes from the values, so the two cannot disagree. The
// vector is taken by value and moved on into the result.
Argument column(std::vector<double> values) {
  // The length is read before the move. The braces of the return are evaluated from left to right,
  // so by the time a size were taken there, the vector would already have been moved from.
  const size_t n = values.size();
  return {std::move(values), n, 1};
}
// Values run down the columns and their count is not compared with the extents here, so the caller
// must supply rows * columns of them. In the sv_draw case with a uniform of 2, the 2 is the third
// value of a 2 x 3 matrix: two values fill column 1, so it lands in row 1 of column 2, and the
// message must say U(1, 2).
Argument matrix(std::vector<double> values, size_t rows, size_t columns) {
  return {std::move(values), rows, columns};
}
// Carries extents without a single value, so huge shapes cost nothing to describe: 2147483648 x 0
// and 46341 x 0 appear in the table. The same helper also gives ordinary arguments such as 2 x 3
// and the 0 x 0 that stands for [].
Argument zeros(size_t rows, size_t columns) { return {{}, rows, columns}; }
Argument filled(double value, size_t rows) { return column(std::vector<double>(rows, value)); }
// Serves as the residuals E of sv_draw. A residual of 1 has a finite log square, so such a call
// gets past that step and fails at the argument the case is about; the case on zero residuals uses
// zeros() with an offset of 0 instead, where the log is -Inf.
Argument ones(size_t rows, size_t columns) {
  return matrix(std::vector<double>(rows * columns, 1.0), rows, columns);
}
// Uniforms for sv_draw: 0.5 lies within [0, 1], so cases about other arguments are not stopped by
// the check on U.
Argument halves(size_t rows, size_t columns) {
  return matrix(std::vector<double>(rows * columns, 0.5), rows, columns);
}
// A 2 x 2 covariance that is symmetric and positive definite, used for W and V0 where another
// argument is meant to fail. The indefinite V0 of the table, [1 2; 2 1], has determinant 1 - 4 =
// -3.
Argument eye2() { return matrix({1, 0, 0, 1}, 2, 2); }

// One row of the table below. The rows are written as brace lists without field names, so the
// order of these fields is the order in every row, and a new field belongs at the end or in all of
// them.
struct BadCall {
  // The module's name: modulePath turns it into the file to load, and caseName puts it in front of
  // the test's name.
  const char* word;
  const char* what;
  // In the order of the gateway's parameters. Their number is itself under test in some rows:
  // orvane with one input must report that it takes 2. Trailing optional arguments are simply left
  // out, as p and bound are in the tvp_draw_path rows with seven arguments.
  std::vector<Argument> arguments;
  // The number of outputs requested. Rows about other rules stay within what the module returns;
  // those on output counts ask for one too many, 2 from orvanen or 3 from tilmar.
  int nlhs;
  // Compared as a whole, so near neighbours are told apart: for orvane p = 0 must give
  // NonIntegerValue, but p = -0 must give NegativeValue.
  const char* identifier;
  // Written without the two leading blanks of the message, which the test adds. Function, line and
  // column are all compared, so moving a check in its source means changing the string here as
  // well.
  const char* site;                // the failing site's line; empty for errors without a site
  // Each is looked for as a substring, in no set order. A short entry can match more than
  // intended, since "p = 1" is also found in "p = 1.5", so an entry should hold enough of the text
  // to settle the value.
  std::vector<std::string> words;  // what the first line must say
};

// A short name for the table. NaN passes no ordinary comparison, so its rows show whether a check
// was written to catch it: horizon = NaN must end in an error, as must s = NaN.
const double nan = std::numeric_limits<double>::quiet_NaN();

// T > 46340 periods or rows: the outputs' T * T elements overflow.
const size_t kTooManyPeriods = 46341;

// The table is a static inside the function, built on the first call and then kept, so it exists
// whenever the test registration below asks for it. Callers get a reference to that one table.
const std::vector<BadCall>& badCalls() {
  // A row should break the rule it names and satisfy the checks that run before it, or another
  // error is reported first. tvp_draw_path shows the order: with n = 2, k = 1, p = 1 and bound = 0
  // both the bound and the layout are wrong, since k would have to be 2 * (1 + 2) = 6, but the
  // bound is checked first and InvalidBound is expected. The layout row therefore leaves the bound
  // out.
  static const std::vector<BadCall> calls = {
      // clang-format off
      // Argument counts and classes, shown for every module.
      {"orvane", "one input", {column({1, 2})}, 1, "EMLRT:runTime:WrongNumberOfInputs", "",
       {"orvane_mex", "2 inputs"}},
      {"orvanen", "two outputs", {column({1, 2}), scalar(1)}, 2,
       "EMLRT:runTime:TooManyOutputArguments", "", {"orvanen_mex"}},
      {"tilmar", "three outputs", {column({1, 2}), scalar(1)}, 3,
       "EMLRT:runTime:TooManyOutputArguments", "", {"tilmar_mex"}},
      {"tilmarn", "three inputs", {zeros(0, 0), zeros(0, 0), scalar(0)}, 1,
       "EMLRT:runTime:WrongNumberOfInputs", "", {"tilmarn_mex", "4 inputs"}},
      {"vendrik", "four inputs", {scalar(0.5), scalar(0.5), column({1}), scalar(1)}, 1,
       "EMLRT:runTime:WrongNumberOfInputs", "", {"vendrik_mex", "5 inputs"}},
      {"vendrikn", "two outputs", {scalar(0.5), scalar(0.5), column({1}), scalar(1), column({1})},
       2, "EMLRT:runTime:TooManyOutputArguments", "", {"vendrikn_mex"}},
      {"tilmar", "a matrix phivec", {matrix({1, 2, 3, 4}, 2, 2), scalar(1)}, 1,
       "EMLRT:runTime:InvalidArgument", "", {"'phivec'", "column", "2-by-2"}},
      {"tilmarn", "a phimat of 2^31 rows", {zeros(2147483648u, 0), zeros(0, 0), scalar(0),
       scalar(0)}, 1, "EMLRT:runTime:InvalidArgument", "", {"'phimat'", "2147483648 rows",
       "largest extent"}},

      // orvane
      {"orvane", "p = 0", {column({1, 2}), scalar(0)}, 1, "EMLRT:runTime:NonIntegerValue",
       "at orvane (line 4, column 17)", {"parvec has 2 elements", "p = 0", "positive whole"}},
      {"orvane", "p = -0", {column({1, 2}), scalar(-0.0)}, 1, "EMLRT:runTime:NegativeValue",
       "at orvane (line 4, column 17)", {"p = -0", "positive whole number"}},
      {"orvane", "p < 0", {column({1, 2}), scalar(-1)}, 1, "EMLRT:runTime:NegativeValue",
       "at orvane (line 4, column 17)", {"p = -1", "parvec has 2 elements"}},
      {"orvane", "5 elements in periods of 2", {filled(0.1, 5), scalar(2)}, 1,
       "EMLRT:runTime:NonIntegerValue", "at orvane (line 4, column 17)", {"parvec has 5 elements",
       "periods of p = 2", "= 2.5"}},
      {"orvane", "p = 2.5", {filled(0.1, 5), scalar(2.5)}, 1, "EMLRT:runTime:NonIntegerValue",
       "at orvane (line 7, column 11)", {"p = 2.5", "whole number", "3.5"}},
      {"orvane", "no data", {zeros(0, 1), scalar(2)}, 1, "Coder:toolbox:eml_min_or_max_varDimZero",
       "at eml_min_or_max (line 81, column 19)", {"parvec has 0 elements", "p = 2"}},
      {"orvane", "p below 1", {column({1, 2}), scalar(0.5)}, 1,
       "Coder:toolbox:eml_min_or_max_varDimZero", "at eml_min_or_max (line 81, column 19)",
       {"p = 0.5", "at least 1"}},
      {"orvane", "a NaN coefficient", {column({0.5, nan}), scalar(2)}, 1,
       "MATLAB:roots:NonFiniteInput", "at eml_error (line 20, column 5)", {"parvec", "Inf or NaN",
       "finite"}},

      // orvanen
      {"orvanen", "no data", {zeros(0, 1), scalar(2)}, 1, "EMLRT:runTime:IndexOutOfBounds",
       "at orvanen (line 10, column 11)", {"parvec has 0 elements", "p = 2"}},
      {"orvanen", "a partial last period", {filled(0.1, 5), scalar(2)}, 1,
       "EMLRT:runTime:IndexOutOfBounds", "at orvanen (line 10, column 11)",
       {"parvec has 5 elements", "parvec(6)", "p = 2"}},
      {"orvanen", "one element, p = 2", {column({0.5}), scalar(2)}, 1,
       "EMLRT:runTime:SizeMismatch", "at orvanen (line 10, column 11)", {"parvec has 1 element",
       "p = 2"}},
      {"orvanen", "p = 2.5", {filled(0.1, 5), scalar(2.5)}, 1, "EMLRT:runTime:NonIntegerValue",
       "at orvanen (line 10, column 11)", {"p = 2.5", "whole number"}},
      {"orvanen", "p below 1", {column({1, 2}), scalar(0.5)}, 1,
       "Coder:toolbox:eml_min_or_max_varDimZero", "at eml_min_or_max (line 81, column 19)",
       {"p = 0.5"}},
      {"orvanen", "an Inf coefficient", {column({0.5, INFINITY}), scalar(2)}, 1,
       "MATLAB:roots:NonFiniteInput", "at eml_error (line 20, column 5)", {"parvec", "Inf"}},

      // tilmar
      {"tilmar", "s = 0.5", {column({1, 2}), scalar(0.5)}, 1, "EMLRT:runTime:NonIntegerValue",
       "at tilmar (line 12, column 20)", {"s = 0.5", "whole number", "4.5"}},
      {"tilmar", "5 coefficients in periods of 2", {filled(0.1, 5), scalar(2)}, 1,
       "Coder:MATLAB:NonIntegerInput", "at eml_assert_valid_size_arg (line 50, column 23)",
       {"phivec has 5 elements", "periods of s = 2", "2.5"}},
      {"tilmar", "s = 0", {column({1, 2}), scalar(0)}, 1, "Coder:MATLAB:NonIntegerInput",
       "at eml_assert_valid_size_arg (line 50, column 23)", {"s = 0", "Inf"}},
      {"tilmar", "s = NaN", {column({1, 2}), scalar(nan)}, 1, "Coder:MATLAB:NonIntegerInput",
       "at eml_assert_valid_size_arg (line 50, column 23)", {"s = NaN"}},
      {"tilmar", "T above 46340", {filled(0.0, kTooManyPeriods), scalar(1)}, 1,
       "Coder:MATLAB:pmaxsize", "at eml_assert_valid_size_arg (line 56, column 15)", {"T = 46341",
       "46340"}},
      {"tilmar", "s < 0", {column({1, 2, 3}), scalar(-1)}, 1, "EMLRT:runTime:NegativeValue",
       "at eye (line 88, column 11)", {"s = -1", "positive"}},
      {"tilmar", "s = 1.5 with 3 coefficients", {column({1, 2, 3}), scalar(1.5)}, 1,
       "EMLRT:runTime:NonIntegerValue", "at tilmar (line 12, column 20)", {"s = 1.5",
       "whole number"}},

      // tilmarn
      {"tilmarn", "T above 46340", {zeros(kTooManyPeriods, 0), zeros(0, 0), scalar(0), scalar(0)},
       1, "Coder:MATLAB:pmaxsize", "at eml_assert_valid_size_arg (line 56, column 15)",
       {"phimat has 46341 rows", "46340"}},
      {"tilmarn", "horizon < 0", {scalar(0.5), scalar(0.5), scalar(0), scalar(-1)}, 1,
       "EMLRT:runTime:NegativeValue", "at tilmarn (line 8, column 17)", {"horizon = -1"}},
      {"tilmarn", "horizon = 0.5", {scalar(0.5), scalar(0.5), scalar(0), scalar(0.5)}, 1,
       "EMLRT:runTime:NonIntegerValue", "at tilmarn (line 8, column 17)", {"horizon = 0.5",
       "whole number"}},
      {"tilmarn", "a horizon beyond 32 bits", {scalar(0.5), scalar(0.5), scalar(0),
       scalar(2147483648.0)}, 1, "EMLRT:runTime:SizeOverflow", "at tilmarn (line 8, column 17)",
       {"horizon = 2147483648", "largest extent"}},
      {"tilmarn", "M = 0.5", {scalar(0.5), scalar(0.5), scalar(0.5), scalar(1)}, 1,
       "EMLRT:runTime:NonIntegerValue", "at tilmarn (line 8, column 25)", {"M = 0.5",
       "whole number"}},
      {"tilmarn", "M < -1", {scalar(0.5), scalar(0.5), scalar(-2), scalar(1)}, 1,
       "EMLRT:runTime:NegativeValue", "at tilmarn (line 8, column 25)", {"M = -2", "-1 or more"}},
      {"tilmarn", "column counts differ", {matrix({0.5, 0.5}, 1, 2), scalar(0.5), scalar(0),
       scalar(1)}, 1, "EMLRT:runTime:SizeMismatch", "at tilmarn (line 9, column 11)",
       {"phimat has 2 columns", "ephimat has 1"}},
      {"tilmarn", "no coefficients", {zeros(1, 0), zeros(0, 0), scalar(0), scalar(0)}, 1,
       "EMLRT:runTime:NegativeValue", "at tilmarn (line 15, column 43)",
       {"phimat has no columns"}},
      {"tilmarn", "ephimat shorter than horizon, s = 1", {column({0.5, 0.5}), zeros(0, 1),
       scalar(0), scalar(1)}, 1, "EMLRT:runTime:IndexOutOfBounds",
       "at tilmarn (line 13, column 13)", {"ephimat is too short", "size(ephimat, 1) = 0",
       "horizon = 1"}},
      {"tilmarn", "ephimat shorter than horizon, s = 2", {matrix({0.5, 0.5, 0.1, 0.1}, 2, 2),
       zeros(0, 2), scalar(0), scalar(1)}, 1, "EMLRT:runTime:IndexOutOfBounds",
       "at tilmarn (line 15, column 22)", {"ephimat is too short", "size(ephimat, 1) = 0",
       "horizon = 1"}},
      {"tilmarn", "ephimat shorter than horizon + M", {filled(0.5, 3), column({0.5}), scalar(1),
       scalar(1)}, 1, "EMLRT:runTime:IndexOutOfBounds", "at tilmarn (line 20, column 18)",
       {"size(ephimat, 1) = 1", "fewer than the 2 rows", "M = 1"}},
      {"tilmarn", "no sample with a horizon", {zeros(0, 1), scalar(0.5), scalar(0), scalar(1)}, 1,
       "EMLRT:runTime:IndexOutOfBounds", "at tilmarn (line 17, column 39)", {"phimat has no rows",
       "horizon = 1"}},
      {"tilmarn", "M = T", {column({0.5, 0.5}), column({0.5, 0.5}), scalar(2), scalar(0)}, 1,
       "EMLRT:runTime:IndexOutOfBounds", "at tilmarn (line 25, column 9)", {"M = 2",
       "2 rows of phimat"}},
      {"tilmarn", "2^31 - 1 periods", {filled(0.5, 3), zeros(5, 1), scalar(-1),
       scalar(2147483644)}, 1, "Coder:toolbox:int_forloop_overflow",
       "at eml_int_forloop_overflow_check (line 87, column 21)",
       {"size(phimat, 1) + horizon = 3 + 2147483644", "2147483646"}},

      // vendrik
      {"vendrik", "horizon = 0.5", {scalar(0.5), scalar(0.5), column({1}), scalar(0.5),
       column({1})}, 1, "EMLRT:runTime:NonIntegerValue", "at vendrik (line 8, column 21)",
       {"horizon = 0.5", "whole number"}},
      {"vendrik", "horizon = NaN", {scalar(0.5), scalar(0.5), column({1}), scalar(nan),
       column({1})}, 1, "EMLRT:runTime:NegativeValue", "at vendrik (line 8, column 21)",
       {"horizon = NaN"}},
      {"vendrik", "horizon = -1", {scalar(0.5), scalar(0.5), column({1}), scalar(-1), column({1})},
       1, "EMLRT:runTime:IndexOutOfBounds", "at vendrik (line 9, column 1)", {"horizon = -1",
       "0 or more"}},
      {"vendrik", "postfhi wider than ystar", {scalar(0.5), matrix({0, 0, 0, 0, 0}, 1, 5),
       column({1}), scalar(1), column({1, 2, 3})}, 1, "EMLRT:runTime:IndexOutOfBounds",
       "at vendrik (line 9, column 18)", {"postfhi has 5 columns", "3 values of ystar"}},
      {"vendrik", "postphi shorter than horizon", {scalar(0.5), column({0.5, 0.5}), column({1, 1}),
       scalar(2), column({1, 2})}, 1, "EMLRT:runTime:IndexOutOfBounds",
       "at vendrik (line 12, column 19)", {"size(postphi, 1) = 1", "horizon = 2"}},
      {"vendrik", "postfhi shorter than horizon", {column({0.5, 0.5}), scalar(0.5), column({1, 1}),
       scalar(2), column({1, 2})}, 1, "EMLRT:runTime:IndexOutOfBounds",
       "at vendrik (line 13, column 19)", {"size(postfhi, 1) = 1", "horizon = 2"}},
      {"vendrik", "postphi without columns", {zeros(1, 0), scalar(0.5), column({1}), scalar(1),
       column({1})}, 1, "EMLRT:runTime:IndexOutOfBounds", "at vendrik (line 15, column 5)",
       {"postphi has no columns"}},
      {"vendrik", "eplus longer than ystar", {matrix({0.5, 0.5}, 2, 1), matrix({0.5, 0.5}, 2, 1),
       column({1, 1, 1, 1}), scalar(2), column({1, 2, 3})}, 1, "EMLRT:runTime:IndexOutOfBounds",
       "at vendrik (line 19, column 9)", {"eplus has 4 elements and ystar 3",
       "may not be longer"}},
      {"vendrik", "eplus longer than ystar, converged weights", {scalar(0), zeros(1, 0), filled(1,
       41), scalar(1), filled(1, 40)}, 1, "EMLRT:runTime:IndexOutOfBounds",
       "at vendrik (line 27, column 12)", {"eplus has 41 elements", "40 values of ystar",
       "may not be longer"}},
      {"vendrik", "empty eplus", {scalar(0.5), scalar(0.5), zeros(0, 1), scalar(1), column({1, 2,
       3})}, 1, "EMLRT:runTime:IndexOutOfBounds", "at vendrik (line 19, column 9)",
       {"eplus has 0 elements"}},
      {"vendrik", "one shock, two steps", {column({0.5, 0.5}), column({0.5, 0.5}), column({1}),
       scalar(2), column({1, 2})}, 1, "EMLRT:runTime:SizeMismatch",
       "at vendrik (line 29, column 78)", {"eplus has a single element", "horizon = 2"}},

      {"vendrik", "a horizon beyond 32 bits", {scalar(0.5), zeros(1, 0), column({1}),
       scalar(2147483648.0), column({1})}, 1, "EMLRT:runTime:SizeOverflow",
       "at vendrik (line 8, column 21)", {"size(postfhi, 2) + horizon = 0 + 2147483648"}},

      // vendrikn
      {"vendrikn", "fewer shocks than observations", {column({0.5, 0.5}), column({0.5, 0.5}),
       column({1, 1}), scalar(2), column({1, 2, 3})}, 1, "EMLRT:runTime:SizeMismatch",
       "at vendrikn (line 28, column 62)", {"eplus has 2 elements but ystar has 3"}},
      {"vendrikn", "no observations", {scalar(0.5), zeros(1, 0), zeros(0, 1), scalar(1), zeros(0,
       1)}, 1, "EMLRT:runTime:IndexOutOfBounds", "at vendrikn (line 18, column 9)",
       {"ystar is empty"}},
      {"vendrikn", "horizon = 0.5", {scalar(0.5), scalar(0.5), column({1}), scalar(0.5),
       column({1})}, 1, "EMLRT:runTime:NonIntegerValue", "at vendrikn (line 7, column 21)",
       {"horizon = 0.5"}},
      {"vendrikn", "postfhi wider than ystar", {scalar(0.5), matrix({0, 0, 0, 0, 0}, 1, 5),
       column({1, 1, 1}), scalar(1), column({1, 2, 3})}, 1, "EMLRT:runTime:IndexOutOfBounds",
       "at vendrikn (line 8, column 18)", {"postfhi has 5 columns", "3 values of ystar"}},
      {"vendrikn", "postphi shorter than horizon", {scalar(0.5), column({0.5, 0.5}), column({1,
       1}), scalar(2), column({1, 2})}, 1, "EMLRT:runTime:IndexOutOfBounds",
       "at vendrikn (line 11, column 19)", {"size(postphi, 1) = 1", "horizon = 2"}},
      {"vendrikn", "postphi without columns", {zeros(1, 0), scalar(0.5), column({1}), scalar(1),
       column({1})}, 1, "EMLRT:runTime:IndexOutOfBounds", "at vendrikn (line 14, column 5)",
       {"postphi has no columns"}},

      // tvvar_maxmod and tvvar_stable: A given as n x (n*p*T); sites in tvvar/
      {"tvvar_stable", "one input", {zeros(2, 2)}, 1, "EMLRT:runTime:WrongNumberOfInputs", "",
       {"tvvar_stable_mex", "2 to 3 inputs"}},
      {"tvvar_maxmod", "three outputs", {zeros(2, 2), scalar(1)}, 3,
       "EMLRT:runTime:TooManyOutputArguments", "", {"tvvar_maxmod_mex"}},
      {"tvvar_maxmod", "p = 0", {zeros(2, 4), scalar(0)}, 2, "tvvar:InvalidLagOrder",
       "at readCoefficientLayout (line 20, column 3)", {"p = 0", "positive whole number"}},
      {"tvvar_stable", "p = 1.5", {zeros(2, 4), scalar(1.5), scalar(1)}, 1,
       "tvvar:InvalidLagOrder", "at readCoefficientLayout (line 20, column 3)", {"p = 1.5"}},
      {"tvvar_maxmod", "no rows", {zeros(0, 4), scalar(1)}, 1, "tvvar:InvalidLayout",
       "at readCoefficientLayout (line 22, column 3)", {"A has no rows", "one row per variable"}},
      {"tvvar_stable", "columns not whole periods", {zeros(2, 6), scalar(2), scalar(1)}, 1,
       "tvvar:InvalidLayout", "at readCoefficientLayout (line 28, column 3)",
       {"A has 2 rows and 6 columns", "n = 2 variables", "p = 2 lags"}},
      {"tvvar_maxmod", "companion order beyond 32 bits", {zeros(65536, 0), scalar(65536)}, 1,
       "EMLRT:runTime:SizeOverflow", "at readCoefficientLayout (line 24, column 3)",
       {"A has 65536 rows and p = 65536", "largest extent"}},
      {"tvvar_maxmod", "a NaN coefficient", {matrix({0.5, 0, 0, nan}, 1, 4), scalar(1)}, 2,
       "tvvar:NonFiniteInput", "at checkPeriodFinite (line 30, column 3)",
       {"Period 4 of A", "A(:, :, 4)", "must be finite"}},
      {"tvvar_stable", "bound = 0", {zeros(1, 3), scalar(1), scalar(0)}, 1, "tvvar:InvalidBound",
       "at tvvar_stable (line 32, column 3)", {"bound = 0", "finite positive"}},
      {"tvvar_stable", "bound = Inf", {zeros(1, 3), scalar(1), scalar(INFINITY)}, 1,
       "tvvar:InvalidBound", "at tvvar_stable (line 32, column 3)", {"bound = Inf"}},
      // tvvar_irf, tvvar_irf_evolving and tvvar_forecast: sites in tvvar/
      {"tvvar_irf", "two inputs", {zeros(2, 2), scalar(1)}, 1,
       "EMLRT:runTime:WrongNumberOfInputs", "", {"tvvar_irf_mex", "3 to 4 inputs"}},
      {"tvvar_irf", "H = -1", {zeros(2, 2), scalar(1), scalar(-1)}, 1,
       "EMLRT:runTime:NegativeValue", "at readHorizon (line 18, column 3)",
       {"H = -1", "whole number of 0 or more"}},
      {"tvvar_irf", "H = 1.5", {zeros(2, 2), scalar(1), scalar(1.5)}, 1,
       "EMLRT:runTime:NonIntegerValue", "at readHorizon (line 19, column 3)", {"H = 1.5"}},
      {"tvvar_irf", "S of another order", {zeros(2, 2), scalar(1), scalar(3), zeros(3, 3)}, 1,
       "EMLRT:runTime:SizeMismatch", "at readImpact (line 22, column 3)",
       {"S is 3-by-3, not 2-by-2", "n = size(A, 1) = 2"}},
      {"tvvar_irf", "responses beyond 32 bits", {zeros(1000, 1000), scalar(1), scalar(3000)}, 1,
       "EMLRT:runTime:SizeOverflow", "at sizeResponses (line 25, column 3)",
       {"n*n*(H+1)*T = 1000*1000*(3000+1)*1"}},
      {"tvvar_irf_evolving", "H beyond the periods", {zeros(2, 4), scalar(1), scalar(3),
       zeros(0, 0)}, 1, "EMLRT:runTime:NegativeValue", "at tvvar_irf_evolving (line 22, column 3)",
       {"A has 2 periods, fewer than H = 3"}},
      {"tvvar_forecast", "c of another length", {zeros(2, 4), scalar(1), zeros(2, 3), zeros(2, 1),
       zeros(2, 2)}, 1, "EMLRT:runTime:SizeMismatch", "at tvvar_forecast (line 23, column 3)",
       {"c is 2-by-3, not 2-by-2", "H = 2 steps"}},
      {"tvvar_forecast", "Ylast too short", {zeros(2, 4), scalar(2), zeros(0, 0), zeros(2, 1),
       zeros(2, 1)}, 1, "EMLRT:runTime:SizeMismatch", "at tvvar_forecast (line 24, column 3)",
       {"Ylast is 2-by-1, not 2-by-2", "p = 2"}},
      {"tvvar_forecast", "U of another length", {zeros(1, 3), scalar(1), zeros(0, 0),
       scalar(1), zeros(1, 2)}, 1, "EMLRT:runTime:SizeMismatch",
       "at tvvar_forecast (line 25, column 3)", {"U is 1-by-2, not 1-by-3", "H = 3 steps"}},
      // tvp_draw_path at one date: Y 2 x 1, X 2 x 1 (k = 1), Sigma I, Q, b0, P0, Z.
      {"tvp_draw_path", "six inputs", {column({0.5, 0.3}), column({1, 1}), matrix({1, 0, 0, 1}, 2, 2),
       scalar(0.1), scalar(0), scalar(1)}, 1, "EMLRT:runTime:WrongNumberOfInputs", "",
       {"tvp_draw_path_mex", "7 to 9 inputs"}},
      {"tvp_draw_path", "Sigma of another order", {column({0.5, 0.3}), column({1, 1}),
       matrix(std::vector<double>(9, 0.0), 3, 3), scalar(0.1), scalar(0), scalar(1), scalar(0.3)}, 1,
       "EMLRT:runTime:SizeMismatch", "at readPathShape (line 22, column 3)",
       {"Sigma is 3-by-3-by-1, not 2-by-2-by-1", "n = size(Y, 1) = 2"}},
      {"tvp_draw_path", "Z of another length", {column({0.5, 0.3}), column({1, 1}),
       matrix({1, 0, 0, 1}, 2, 2), scalar(0.1), scalar(0), scalar(1), matrix({0.3, 0.1}, 1, 2)}, 1,
       "EMLRT:runTime:SizeMismatch", "at readPathShape (line 25, column 3)",
       {"Z is 1-by-2-by-1, not 1-by-1-by-1", "T = size(Y, 2) = 1"}},
      {"tvp_draw_path", "Y holds Inf", {column({INFINITY, 0.3}), column({1, 1}),
       matrix({1, 0, 0, 1}, 2, 2), scalar(0.1), scalar(0), scalar(1), scalar(0.3)}, 1,
       "tvp:NonFiniteInput", "at readPathShape (line 29, column 3)",
       {"Y holds Inf", "a missing observation is NaN"}},
      {"tvp_draw_path", "Q = -1", {column({0.5, 0.3}), column({1, 1}), matrix({1, 0, 0, 1}, 2, 2),
       scalar(-1), scalar(0), scalar(1), scalar(0.3)}, 1, "tvp:NotPositiveDefinite",
       "at checkCovariances (line 43, column 3)", {"Q is not positive definite"}},
      {"tvp_draw_path", "p = 1.5", {column({0.5, 0.3}), column({1, 1}), matrix({1, 0, 0, 1}, 2, 2),
       scalar(0.1), scalar(0), scalar(1), scalar(0.3), scalar(1.5)}, 1, "tvp:InvalidLagOrder",
       "at tvp_draw_path (line 30, column 3)", {"p = 1.5", "whole number of at least 0"}},
      {"tvp_draw_path", "bound = 0", {column({0.5, 0.3}), column({1, 1}), matrix({1, 0, 0, 1}, 2, 2),
       scalar(0.1), scalar(0), scalar(1), scalar(0.3), scalar(1), scalar(0)}, 1, "tvp:InvalidBound",
       "at tvp_draw_path (line 31, column 3)", {"bound = 0", "finite positive"}},
      {"tvp_draw_path", "k not a VAR's", {column({0.5, 0.3}), column({1, 1}),
       matrix({1, 0, 0, 1}, 2, 2), scalar(0.1), scalar(0), scalar(1), scalar(0.3), scalar(1)}, 1,
       "tvp:InvalidLayout", "at tvp_draw_path (line 32, column 3)",
       {"b0 has 1 row", "n = size(Y, 1) = 2", "p = 1", "k = n*(1 + n*p) = 6"}},
      // sv_draw: two series, three dates; sites in statespace/
      {"sv_draw", "six inputs", {zeros(2, 3), zeros(2, 3), eye2(), zeros(2, 1), eye2(),
       halves(2, 3)}, 2, "EMLRT:runTime:WrongNumberOfInputs", "", {"sv_draw_mex", "7 to 9 inputs"}},
      {"sv_draw", "W of another order", {ones(2, 3), zeros(2, 3), zeros(3, 3), zeros(2, 1), eye2(),
       halves(2, 3), zeros(2, 3)}, 2, "EMLRT:runTime:SizeMismatch",
       "at checkSvShapes (line 21, column 3)", {"W is 3-by-3, not 2-by-2", "n = size(E, 1) = 2"}},
      {"sv_draw", "offset a row", {ones(2, 3), zeros(2, 3), eye2(), zeros(2, 1), eye2(),
       halves(2, 3), zeros(2, 3), matrix({1, 2}, 1, 2)}, 2, "sv:InvalidOffset",
       "at readOffset (line 26, column 3)", {"offset is 1-by-2", "[] for the default 0.001"}},
      {"sv_draw", "eight components", {ones(2, 3), zeros(2, 3), eye2(), zeros(2, 1), eye2(),
       halves(2, 3), zeros(2, 3), zeros(0, 0), scalar(8)}, 2, "sv:InvalidMixture",
       "at readMixture (line 29, column 3)", {"components = 8", "10 (the default) or 7"}},
      {"sv_draw", "a uniform of 2", {ones(2, 3), zeros(2, 3), eye2(), zeros(2, 1), eye2(),
       matrix({0.5, 0.5, 2, 0.5, 0.5, 0.5}, 2, 3), zeros(2, 3)}, 2, "sv:InvalidUniform",
       "at checkSvValues (line 34, column 3)", {"U(1, 2) = 2", "[0, 1]"}},
      {"sv_draw", "V0 indefinite", {ones(2, 3), zeros(2, 3), eye2(), zeros(2, 1),
       matrix({1, 2, 2, 1}, 2, 2), halves(2, 3), zeros(2, 3)}, 2, "sv:NotPositiveDefinite",
       "at checkSvValues (line 36, column 3)", {"V0 is not symmetric positive definite"}},
      {"sv_draw", "a zero residual without offset", {zeros(2, 3), zeros(2, 3), eye2(),
       zeros(2, 1), eye2(), halves(2, 3), zeros(2, 3), scalar(0)}, 2, "sv:NonFiniteInput",
       "at logSquaredResiduals (line 15, column 3)", {"log(E(1, 1)^2 + offset) is -Inf",
       "positive offset"}},
      // clang-format on
  };
  // The sites expected for tvp_draw_path come from the __LINE__ of its site declarations, so an
  // edit above them in statespace/tvp_draw_path.cpp shows up here as failures. New rows go best at
  // the end of the table, because a test's name contains the row's index and an insertion renames
  // the tests after it.
  return calls;
}

// Splits at each newline and drops the newline itself. The result has at least one entry: an empty
// text gives one empty line, so the test can read lines[0] without asking. "a\nb" gives two lines,
// and a text that ends in a newline gives a last line that is empty.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // end is the newline that closes the current line, and start moves to the character behind it.
  // The loop stops when find reports npos, with start at the beginning of the unfinished last
  // line.
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  // The rest after the last newline. When that newline was the final character, start equals the
  // text's size, for which substr is still valid and returns an empty string.
  lines.push_back(text.substr(start));
  return lines;
}

// Holds no state of its own; it exists to give the test its BadCall parameter. Module, inputs and
// result are local to the test, so one row cannot affect the next through them.
class ErrorWords : public ::testing::TestWithParam<BadCall> {};

// Makes the call, then takes the message apart: the first line is the sentence for the user, and
// the first line that starts with "  at " names the failing site. Identifier, site and sentence
// are checked separately, so that a failure shows which of the three is wrong.
TEST_P(ErrorWords, FirstLineNamesTheArgumentsAndTheRule) {
  const BadCall& bad = GetParam();
  // Declared first and so destroyed last: the result goes before the inputs, and both go before
  // the module that was called with them.
  mexhost::ModuleFile module{testing_support::modulePath(bad.word)};
  Inputs inputs;
  // Appended in the row's order, which becomes the order of the gateway's inputs.
  for (const Argument& a : bad.arguments) inputs.matrix(a.values, a.rows, a.columns);
  mexhost::CallResult r = module.call(bad.nlhs, inputs.list());
  // A call that succeeds has no error to take apart, so the test stops here. The checks after it
  // mostly use EXPECT, so one run reports several mismatches of the same message.
  ASSERT_FALSE(r.ok);
  EXPECT_EQ(bad.identifier, r.identifier) << r.message;

  const std::vector<std::string> lines = linesOf(r.message);
  // Ends up as the index of the first site line, or as lines.size() when there is none. rfind with
  // position 0 can match only at the very start of a line, so an "  at " in the middle of a
  // sentence does not count.
  size_t firstSite = 0;
  while (firstSite < lines.size() && lines[firstSite].rfind("  at ", 0) != 0) ++firstSite;
  // An empty site means that no line may look like a site at all, so the search must have run off
  // the end. The rows on argument counts and classes are of this kind: the gateway refuses those
  // calls.
  if (bad.site[0] == '\0') {
    EXPECT_EQ(lines.size(), firstSite) << r.message;
  } else {
    // ASSERT and not EXPECT, because the next check indexes lines with firstSite, which would be
    // out of range if no site line was found.
    ASSERT_LT(firstSite, lines.size()) << r.message;
    // Only the first site line is compared, the place where the check failed; site lines after it
    // are left unchecked.
    EXPECT_EQ(std::string("  ") + bad.site, lines[firstSite]) << r.message;
    EXPECT_GE(firstSite, 2u) << "the facts of the check follow the sentence: " << r.message;
  }
  const std::string& first = lines[0];
  // The words are looked for in the first line alone, so a value that appears only among the facts
  // further down does not satisfy the row.
  for (const std::string& word : bad.words) {
    EXPECT_NE(std::string::npos, first.find(word)) << "'" << word << "' in: " << first;
  }
  // The sentence must speak of the user's arguments; this phrase in it means that the site has no
  // words fit for the caller.
  EXPECT_EQ(std::string::npos, first.find("internal guard")) << first;
  // Sentences are written with names in braces, such as "p = {p} must be a whole number". A brace
  // that survives into the message means that the call supplied no value under that name.
  EXPECT_EQ(std::string::npos, first.find('{')) << "a value left unfilled: " << first;
}

// Names a test after its module and row, so the first row becomes orvane_0 and the second
// orvanen_1. GoogleTest wants names that are unique and made of letters, digits and underscores:
// the index gives the first, and the descriptions, which contain blanks and signs, would break the
// second.
std::string caseName(const ::testing::TestParamInfo<BadCall>& info) {
  std::string name = std::string(info.param.word) + "_" + std::to_string(info.index);
  return name;
}

INSTANTIATE_TEST_SUITE_P(BadCalls, ErrorWords, ::testing::ValuesIn(badCalls()), caseName);

}  // namespace
