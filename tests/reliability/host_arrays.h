// Argument values as arrays of the standalone host.
#pragma once

#include <vector>

#include "matrix.h"
#include "reliability/module_table.h"

namespace reliability {

// Numeric values of more elements get their extents but no storage (the
// standalone host lets the two disagree). Only extents that no record can
// hold are built so: a module must reject them unread, or the sanitizers
// report the read.
constexpr size_t kLargestStoredCount = size_t(1) << 24;

// A new host array holding `value`; the caller destroys it. Numeric and
// logical values are converted to the class; a char array holds 'a' + k;
// cell and struct elements (field "value") hold double scalars.
mxArray* buildArray(const ArgumentValue& value);

// The bytes of an array's real and imaginary storage, to show that a call
// left its inputs untouched.
std::vector<unsigned char> storageBytes(const mxArray* array);

}  // namespace reliability
