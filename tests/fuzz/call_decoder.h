// Turns fuzz input into a call of one module's gateway, from the module's
// argument layout in the reliability table: the requested outputs and the
// argument count (mostly the declared ones), each argument's class and
// extents (mostly the declared class and shape, small), its elements (from
// a palette of values that matter to counts and sizes, or any double), and
// the fault armed for the call.
#pragma once

#include <vector>

#include "byte_reader.h"
#include "reliability/module_table.h"

namespace fuzzing {

enum class Fault { AllocationFailure, Interrupt };

struct FuzzCall {
  int nlhs = 0;
  std::vector<reliability::ArgumentValue> arguments;
  Fault fault = Fault::AllocationFailure;
  int faultAt = 1;  // the allocation or poll, counted from 1
};

FuzzCall decodeCall(const reliability::ModuleEntry& entry, ByteReader& bytes);

}  // namespace fuzzing
