// The bad inputs of a module, generated from its argument layout: at each
// argument position, every wrong class in the argument's own shape, every
// wrong shape, extents beyond 32 bits, the four empty shapes, and at scalar
// positions the special values. The other arguments keep their values from
// the module's first case.
#pragma once

#include <string>
#include <vector>

#include "reliability/module_table.h"

namespace reliability {

struct BadInput {
  int position;
  std::string variant;  // "single", "row", "3-D", "0x5", "NaN", ...
  ArgumentValue value;
  // True when the value still has the declared class and shape (an empty
  // matrix, a 0 x 1 column, a special scalar): its outcome comes from the
  // module entry. Every other bad input fails the argument check with
  // `identifier`.
  bool validShaped;
  const char* identifier;
};

std::vector<BadInput> badInputs(const ModuleEntry& entry);

}  // namespace reliability
