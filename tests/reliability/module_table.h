// The modules the reliability harness drives, one entry each: the argument
// layout of the gateway, calls whose outcome is known (valid and failing
// ones), and the outcomes of the bad inputs that still have the declared
// class and shape. The fault sweep, the bad-input table, the fuzzers and
// the concurrency test all read this table; a new module is one more entry
// in module_table.cpp.
#pragma once

#include <string>
#include <vector>

#include "matrix.h"

namespace reliability {

// Array3: a real double array of up to 3 extents.
enum class Shape { Scalar, Column, Matrix, Array3 };

struct ArgumentSpec {
  const char* name;
  Shape shape;
};

// One argument: class, complexity, extents and the real parts of its
// elements, column-major (elements past the given values are zero).
struct ArgumentValue {
  mxClassID classId = mxDOUBLE_CLASS;
  bool complex = false;
  std::vector<size_t> extents;
  std::vector<double> values;

  bool isRealDouble() const { return classId == mxDOUBLE_CLASS && !complex; }
};

ArgumentValue scalar(double value);
ArgumentValue column(std::vector<double> values);
ArgumentValue matrix(std::vector<double> values, size_t rows, size_t columns);  // column-major
ArgumentValue array3(std::vector<double> values, std::vector<size_t> extents);  // column-major
// The same extents and values in another class or as a complex array.
ArgumentValue asClass(ArgumentValue value, mxClassID classId);
ArgumentValue asComplex(ArgumentValue value);

// How a call ends: with results whose first is rows x columns, or with the
// error identifier.
struct Outcome {
  std::string identifier;  // empty when the call returns its results
  size_t rows = 0;
  size_t columns = 0;
  std::vector<size_t> extents;  // every extent of an N-D first result; else empty

  bool returns() const { return identifier.empty(); }
  // The first result's extents: rows x columns unless `extents` says more.
  std::vector<size_t> resultExtents() const {
    return extents.empty() ? std::vector<size_t>{rows, columns} : extents;
  }
};

Outcome returns(size_t rows, size_t columns);
Outcome returnsArray(std::vector<size_t> extents);
Outcome fails(const char* identifier);

struct CallCase {
  std::string name;  // letters, digits and underscores: it names test instances
  std::vector<ArgumentValue> arguments;
  int nlhs;
  Outcome expected;
};

// The outcome of a bad input with the declared class and shape, at one
// argument position: an empty array (variant "0x0", "0x1", "1x0", "0x5") or
// a special scalar value (see specialScalars()).
struct ValidShapedInput {
  int position;
  std::string variant;
  Outcome expected;
};

struct ModuleEntry {
  std::string word;
  std::vector<ArgumentSpec> arguments;
  int outputCount;
  // The first case returns its results; the bad-input table puts its
  // variants into that call, one argument at a time.
  std::vector<CallCase> cases;
  std::vector<ValidShapedInput> validShaped;
  // Every identifier a call can end with: the gateway's and the run-time's
  // (argument counts and checks, memory, sizes, interrupt, loop counter)
  // and those the kernel's inputs can raise. Any other identifier means
  // that a check which cannot fail for valid indexing did fail.
  std::vector<std::string> identifiers;
  // Trailing arguments a call may leave out.
  int optionalCount = 0;
};

struct SpecialScalar {
  const char* variant;
  double value;
};

// NaN, +Inf, -Inf, +0, -0, -1, 0.5, 2^31 - 1, 2^31, 2^53 and 1e300.
const std::vector<SpecialScalar>& specialScalars();

const std::vector<ModuleEntry>& modules();
// The entry of `word`; throws std::out_of_range when there is none.
const ModuleEntry& moduleEntry(const std::string& word);

}  // namespace reliability
