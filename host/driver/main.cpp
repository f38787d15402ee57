// mexhost-run: calls a module on the standalone host from the command line.
//
//   mexhost-run [--nargout N] MODULE ARG...
//   mexhost-run --properties MODULE
//
// Each ARG is a double literal ("2", "[0.5; 0.5]"). Prints the outputs, or
// the error's identifier and message (exit status 1). --properties prints
// the module's function-properties record.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "array_text.h"
#include "module_file.h"

namespace {

// Returns the exit status: 0 when printed, 2 when the module cannot be loaded or has no record.
// The record is destroyed while the module is still loaded, since leaving the try block unloads
// it.
int printProperties(const char* path) {
  try {
    mexhost::ModuleFile module(path);
    auto properties = module.function<mxArray* (*)()>("emlrtMexFcnProperties");
    if (properties == nullptr) {
      std::fprintf(stderr, "%s has no properties record\n", path);
      return 2;
    }
    mxArray* record = properties();
    std::fputs(mexhost::formatValue("properties", record).c_str(), stdout);
    mxDestroyArray(record);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--properties") == 0) return printProperties(argv[2]);
  int nargout = -1;
  int first = 1;
  if (argc > 2 && std::strcmp(argv[1], "--nargout") == 0) {
    nargout = std::atoi(argv[2]);
    first = 3;
  }
  if (argc <= first) {
    std::fprintf(stderr, "usage: %s [--nargout N] MODULE ARG...\n       %s --properties MODULE\n",
                 argv[0], argv[0]);
    return 2;
  }
  try {
    mexhost::ModuleFile module(argv[first]);
    std::vector<const mxArray*> inputs;
    for (int k = first + 1; k < argc; ++k) inputs.push_back(mexhost::parseDoubleArray(argv[k]));
    mexhost::CallResult result = module.call(nargout < 0 ? 1 : nargout, inputs);
    for (const mxArray* input : inputs) mxDestroyArray(const_cast<mxArray*>(input));
    if (!result.ok) {
      std::printf("error %s\n%s\n", result.identifier.c_str(), result.message.c_str());
      return 1;
    }
    for (size_t k = 0; k < result.outputs.size(); ++k) {
      std::fputs(mexhost::formatArray("out" + std::to_string(k + 1), result.outputs[k]).c_str(),
                 stdout);
    }
    mexhost::destroyOutputs(result);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  }
}
