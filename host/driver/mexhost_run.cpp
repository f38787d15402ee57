// mexhost-run: calls a module on the standalone host from the command line.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "array_text.h"
#include "interrupt_forwarding.h"
#include "module_file.h"

namespace {

// Reads leading options, loads the module, turns the remaining arguments into arrays, calls the
// gateway and prints what comes back. Options are handled left to right, so --help and
// --properties end the run as soon as they are reached. Exit status 1 means that the call reported
// an error, printed on stdout; status 2 covers bad usage and exceptions, printed on stderr.
const char* const kUsage =
    "usage: mexhost-run [--nargout N] [--hex] MODULE ARG...\n"
    "       mexhost-run --properties MODULE\n"
    "       mexhost-run --help\n"
    "\n"
    "Calls MODULE's gateway with the ARGs and prints its outputs, or the error's\n"
    "identifier and message (exit status 1). Each ARG is a real double literal:\n"
    "  2.5  -Inf  NaN  0x1.8p-1      a number, decimal or C99 hexadecimal\n"
    "  [1 2; 3 4]  []                a matrix, rows separated by ';'\n"
    "  zeros(3,0)  ones(2,5)         filled matrices of any shape\n"
    "followed by ' to transpose it. Outputs are printed with 17 significant\n"
    "digits, or exactly with --hex. --nargout N asks for N outputs (default 1).\n"
    "--properties prints the module's function-properties record. Ctrl-C ends\n"
    "a running call with the module's interrupt error.\n";

int printProperties(const char* path) {
  try {
    mexhost::ModuleFile module(path);
    auto properties = module.function<mxArray* (*)()>("emlrtMexFcnProperties");
    if (properties == nullptr) {
      std::fprintf(stderr, "%s has no properties record\n", path);
      return 2;
    }
    // The record belongs to this function, which destroys it while the module is still loaded.
    mxArray* record = properties();
    std::fputs(mexhost::formatValue("properties", record).c_str(), stdout);
    mxDestroyArray(record);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  }
}

// A count of outputs: digits only, at most 1000.
bool parseCount(const char* text, int& count) {
  // Four characters at most keep the sum below 10000, so it cannot overflow: "1000" passes, "1001"
  // fails the last test and "0005" gives 5. A rejected text may leave `count` changed.
  if (*text == '\0' || std::strlen(text) > 4) return false;
  count = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return false;
    count = count * 10 + (*c - '0');
  }
  return count <= 1000;
}

int usageError(const std::string& message) {
  std::fprintf(stderr, "mexhost-run: %s\n%s", message.c_str(), kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int nargout = 1;
  mexhost::Digits digits = mexhost::Digits::Decimal;
  int first = 1;
  // Stops at the first argument without "--", the module; whatever follows it is parsed as a
  // literal, even "--hex".
  for (; first < argc && std::strncmp(argv[first], "--", 2) == 0; ++first) {
    const std::string option = argv[first];
    if (option == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (option == "--hex") {
      digits = mexhost::Digits::Hex;
    } else if (option == "--nargout") {
      if (first + 1 >= argc || !parseCount(argv[first + 1], nargout)) {
        // A std::string must not be built from the null at argv[argc], hence the empty text when
        // the count is absent.
        return usageError("--nargout needs a whole number from 0 to 1000, not '" +
                          std::string(first + 1 < argc ? argv[first + 1] : "") + "'");
      }
      // Skips the count; the loop's own increment skips the option.
      ++first;
    } else if (option == "--properties") {
      // Exactly one argument must follow, so this option comes last.
      if (first + 2 != argc) return usageError("--properties takes one module file");
      return printProperties(argv[first + 1]);
    } else {
      return usageError("unknown option " + option);
    }
  }
  if (first >= argc) return usageError("no module file");
  try {
    mexhost::ModuleFile module(argv[first]);
    std::vector<const mxArray*> inputs;
    for (int k = first + 1; k < argc; ++k) inputs.push_back(mexhost::parseDoubleArray(argv[k]));
    // Installed only after loading and parsing, so Ctrl-C during those still ends the driver at
    // once.
    mexhost::forwardInterruptsToHost();
    mexhost::CallResult result = module.call(nargout, inputs);
    // Released before the result is examined, so both outcomes free the inputs.
    for (const mxArray* input : inputs) mxDestroyArray(const_cast<mxArray*>(input));
    if (!result.ok) {
      std::printf("error %s\n%s\n", result.identifier.c_str(), result.message.c_str());
      return 1;
    }
    // The result's size rules here, not `nargout`: a call asking for 0 outputs still has room for
    // one.
    for (size_t k = 0; k < result.outputs.size(); ++k) {
      std::fputs(
          mexhost::formatArray("out" + std::to_string(k + 1), result.outputs[k], digits).c_str(),
          stdout);
    }
    mexhost::destroyOutputs(result);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  }
}
