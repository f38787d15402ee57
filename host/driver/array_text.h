// Arrays as text: MATLAB-style literals in, readable values out.
#pragma once

#include <string>

#include "matrix.h"
#include "number_text.h"

namespace mexhost {

// Parses a real double literal: a number ("2.5", "0x1.8p-1", "-Inf",
// "NaN"), a matrix in brackets with spaces or commas between columns and
// semicolons between rows ("[0.5; 0.5]", "[1 2; 3 4]", "[]"), or
// zeros(m,n) / ones(m,n) of any shape, empties included ("zeros(3,0)"),
// or reshape(LITERAL, d1, d2, ...) of another ("reshape([1 2 3 4], 1, 2, 2)",
// the elements column-major); each may end in ' (transposed, 2-D only). Throws std::invalid_argument on bad text.
mxArray* parseDoubleArray(const std::string& text);

// Writes an array the way the interpreter would show it, after "name = ".
std::string formatArray(const std::string& name, const mxArray* array, Digits digits);

// Writes any array, structs and cells included, one value per line:
// "name.field = value", "name(k).field = value" for struct arrays.
std::string formatValue(const std::string& name, const mxArray* array);

}  // namespace mexhost
