// Coverage-guided fuzzer of one module (TVP_FUZZ_MODULE), called through
// its gateway on the standalone host like the gateway tests do. Each input
// decodes to a call (see call_decoder.h), which runs three times:
//
//   1. clean: it must end with one of the module's identifiers and a
//      message, or return max(nlhs, 1) real double results whose storage
//      the host tracks and that is large enough; its inputs stay untouched
//      and nothing is left alive;
//   2. with the decoded fault armed (an allocation failure or an
//      interrupt): it must end with the fault's identifier, or exactly as
//      the clean call did, bit for bit; nothing is left alive;
//   3. clean again after a faulted call failed: the module works on.
//
// A broken property aborts, which libFuzzer reports as a crash with the
// input that caused it; the sanitizers report memory and undefined
// behaviour faults the same way.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "call_decoder.h"
#include "module_file.h"
#include "reliability/host_arrays.h"
#include "reliability/module_table.h"
#include "support/call_outcome.h"

namespace {

using testing_support::CallOutcome;

// Larger module allocations fail, as on a host short of memory: inputs
// that ask for arrays of gigabytes meet the out-of-memory path quickly.
constexpr size_t kAllocationLimit = size_t(64) << 20;

const reliability::ModuleEntry* entry = nullptr;
const mexhost::ModuleFile* module = nullptr;

[[noreturn]] void fail(const std::string& what, const CallOutcome& outcome) {
  std::fprintf(stderr, "%s property broken: %s\n  outcome: %s\n", entry->word.c_str(),
               what.c_str(), outcome.describe().c_str());
  std::abort();
}

// The checks on a clean call's results, made before they are destroyed.
void checkResults(const mexhost::CallResult& result, int nlhs) {
  const size_t expected = size_t(std::max(nlhs, 1));
  if (result.outputs.size() != expected) {
    std::fprintf(stderr, "%zu results for nlhs = %d\n", result.outputs.size(), nlhs);
    std::abort();
  }
  for (const mxArray* output : result.outputs) {
    const size_t count = mxGetNumberOfElements(output);
    const void* data = mxGetData(output);
    // Results are matrices or, for the responses, arrays of more extents.
    const size_t dimensions = mxGetNumberOfDimensions(output);
    const mwSize* extents = mxGetDimensions(output);
    size_t elements = 1;
    for (size_t k = 0; k < dimensions; ++k) elements *= size_t(extents[k]);
    const bool ok = mxIsDouble(output) && !mxIsComplex(output) && dimensions >= 2 &&
                    elements == count &&
                    (count == 0 || (data != nullptr &&
                                    mexhostBlockSize(data) >= long(count * sizeof(double))));
    if (!ok) {
      std::fprintf(stderr, "a result of %zu elements is not a tracked real double array\n",
                   count);
      std::abort();
    }
  }
}

void checkIdentifier(const CallOutcome& outcome) {
  if (outcome.ok) return;
  const std::vector<std::string>& known = entry->identifiers;
  if (std::find(known.begin(), known.end(), outcome.identifier) == known.end()) {
    fail("an identifier the module does not raise", outcome);
  }
  if (outcome.message.empty()) fail("an error without a message", outcome);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  entry = &reliability::moduleEntry(TVP_FUZZ_MODULE);
  module = new mexhost::ModuleFile(std::string(TVP_NATIVE_DIR) + "/" + TVP_FUZZ_MODULE + "_mex.so");
  mexhostLimitAllocationSize(kAllocationLimit);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::ByteReader bytes(data, size);
  const fuzzing::FuzzCall call = fuzzing::decodeCall(*entry, bytes);

  std::vector<const mxArray*> inputs;
  std::vector<std::vector<unsigned char>> before;
  for (const reliability::ArgumentValue& argument : call.arguments) {
    inputs.push_back(reliability::buildArray(argument));
    before.push_back(reliability::storageBytes(inputs.back()));
  }
  const long live = mexhostLiveAllocations();

  mexhostResetCounters();
  mexhost::CallResult first = module->call(call.nlhs, inputs);
  if (first.ok) checkResults(first, call.nlhs);
  const CallOutcome clean = testing_support::settle(std::move(first));
  checkIdentifier(clean);
  if (mexhostLiveAllocations() != live) fail("the clean call left allocations alive", clean);
  for (size_t k = 0; k < inputs.size(); ++k) {
    if (reliability::storageBytes(inputs[k]) != before[k]) fail("an input changed", clean);
  }

  const bool allocation = call.fault == fuzzing::Fault::AllocationFailure;
  mexhostResetCounters();
  if (allocation) {
    mexhostFailAllocationAt(call.faultAt);
  } else {
    mexhostInterruptAtPoll(call.faultAt);
  }
  const CallOutcome faulted = testing_support::settle(module->call(call.nlhs, inputs));
  mexhostFailAllocationAt(0);
  mexhostInterruptAtPoll(0);
  const char* faultIdentifier =
      allocation ? "EMLRT:runTime:OutOfMemory" : "EMLRT:runTime:UserInterrupt";
  if (faulted != clean && faulted.identifier != faultIdentifier) {
    fail("the faulted call ended neither with its fault nor as the clean call", faulted);
  }
  if (mexhostLiveAllocations() != live) fail("the faulted call left allocations alive", faulted);
  if (faulted != clean) {
    const CallOutcome next = testing_support::settle(module->call(call.nlhs, inputs));
    if (next != clean) fail("the call after a faulted one differs from the clean call", next);
  }

  for (const mxArray* input : inputs) mxDestroyArray(const_cast<mxArray*>(input));
  return 0;
}
