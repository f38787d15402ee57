// Gateway services of the standalone host: calling a gateway, errors that
// end it, warnings, the "message", "warning" and "error" functions that
// modules call back, and exit functions.
#include <cstdarg>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "host_state.h"
#include "mex.h"

namespace {

// Runs a gateway so that an error raised anywhere beneath it comes back from mexhostCall as a
// return value of 1, with its identifier and message kept for the getters. mexhostCall marks the
// gateway as running, opens the call in the storage ledger and runs it through mexhostGuardedCall;
// success and both error routes then restore the outer gateway and close the call. While it runs,
// the module's callbacks either raise, record a warning or return a status. Warnings, error text
// and exit functions share one state, whose mutex is not recursive, so no callback may run while
// it is held.
struct GatewayState {
  std::mutex lock;
  std::string lastErrorId;
  std::string lastErrorMessage;
  std::string lastWarningId;
  std::string lastWarningMessage;
  int warningCount = 0;
  // Keyed by the gateway that was running at registration, so unloading one module runs its own
  // functions and leaves the others' in place.
  std::map<mexhostGateway, std::vector<void (*)()>> exitFunctions;
};

GatewayState& state() {
  static GatewayState instance;
  return instance;
}

// One per thread; mexhostCall saves and restores it, so a nested call hands the outer gateway its
// identity back.
thread_local mexhostGateway runningGateway = nullptr;

std::string formatted(const char* format, va_list arguments) {
  va_list copy;
  // vsnprintf consumes the list it is given, so the measuring pass works on a copy and leaves
  // `arguments` for the writing pass.
  va_copy(copy, arguments);
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(length > 0 ? size_t(length) : 0, '\0');
  // The size includes the terminator: "n=%d" with 42 measures 4, and the limit passed is 5. With 4
  // the last digit would be cut. A format error measures negative and yields an empty string.
  if (length > 0) std::vsnprintf(&text[0], text.size() + 1, format, arguments);
  return text;
}

std::string textOf(const mxArray* array) {
  if (array == nullptr || !mxIsChar(array)) return "";
  char* text = mxArrayToString(array);
  std::string result(text);
  mxFree(text);
  return result;
}

// message(id): a message object, here a struct holding the identifier.
int callMessage(int outputCount, mxArray* outputs[], int inputCount, mxArray* inputs[]) {
  if (inputCount < 1 || outputCount < 1) return 1;
  const char* fields[] = {"Identifier"};
  outputs[0] = mxCreateStructMatrix(1, 1, 1, fields);
  // The field takes over the array it is given, while inputs[0] stays the caller's to destroy,
  // hence the duplicate.
  mxSetFieldByNumber(outputs[0], 0, 0, mxDuplicateArray(inputs[0]));
  return 0;
}

// warning(messageObject) or warning(id, format, text).
int callWarning(int inputCount, mxArray* inputs[]) {
  if (inputCount == 1 && mxIsStruct(inputs[0])) {
    // Field names are case-sensitive: this is the capitalised field that callMessage writes, while
    // callError reads a lower-case one.
    mexhost::recordWarning(textOf(mxGetField(inputs[0], 0, "Identifier")), "");
    return 0;
  }
  if (inputCount >= 2) {
    // With three inputs the format is skipped and the text is taken as it stands: ("a:b", "%s",
    // "low") records "low".
    std::string message = inputCount >= 3 ? textOf(inputs[2]) : textOf(inputs[1]);
    mexhost::recordWarning(textOf(inputs[0]), message);
    return 0;
  }
  return 1;
}

// error(struct('message', ..., 'identifier', ...)).
int callError(int inputCount, mxArray* inputs[]) {
  if (inputCount != 1 || !mxIsStruct(inputs[0])) return 1;
  mexhost::raise(textOf(mxGetField(inputs[0], 0, "identifier")),
                 textOf(mxGetField(inputs[0], 0, "message")));
}

// The error a failing callee raises: a warning that the user made an error
// raises the warning's own identifier.
std::string calleeErrorId(const std::string& name, int inputCount, mxArray* inputs[]) {
  if (name == "warning" && inputCount >= 1) {
    if (mxIsStruct(inputs[0])) return textOf(mxGetField(inputs[0], 0, "Identifier"));
    if (mxIsChar(inputs[0])) return textOf(inputs[0]);
  }
  // Reached also by a warning whose first input is neither struct nor char; "message" gives
  // "MATLAB:message:failed".
  return "MATLAB:" + name + ":failed";
}

// Packs the gateway's arguments behind the single pointer that mexhostGuardedCall passes to its
// body.
struct GatewayCall {
  mexhostGateway gateway;
  int nlhs;
  mxArray** plhs;
  int nrhs;
  const mxArray** prhs;
};

void runGatewayCall(void* argument) {
  const GatewayCall& call = *static_cast<GatewayCall*>(argument);
  call.gateway(call.nlhs, call.plhs, call.nrhs, call.prhs);
}

// Keeps the error that ended a call, whose results are given back with
// the rest of what it allocated.
int endByError(const GatewayCall& call, mexhostGateway outer, const mexhost::HostError& error) {
  runningGateway = outer;
  // Cleared before mexhostLeaveCall, which may destroy these arrays and would leave the caller
  // dangling pointers. A gateway may set plhs[0] even when nlhs is 0, so one slot is always
  // cleared and plhs must have room for it.
  for (int k = 0; k < (call.nlhs > 1 ? call.nlhs : 1); ++k) call.plhs[k] = nullptr;
  mexhostLeaveCall(true);
  GatewayState& s = state();
  std::lock_guard<std::mutex> guard(s.lock);
  s.lastErrorId = error.identifier;
  s.lastErrorMessage = error.message;
  return 1;
}

}  // namespace

namespace mexhost {

void recordWarning(const std::string& identifier, const std::string& message) {
  GatewayState& s = state();
  std::lock_guard<std::mutex> guard(s.lock);
  s.lastWarningId = identifier;
  s.lastWarningMessage = message;
  ++s.warningCount;
}

}  // namespace mexhost

extern "C" {

void mexErrMsgIdAndTxt(const char* identifier, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string message = formatted(format, arguments);
  // Has to come before raise, which does not return.
  va_end(arguments);
  mexhost::raise(identifier, message);
}

void mexWarnMsgIdAndTxt(const char* identifier, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string message = formatted(format, arguments);
  va_end(arguments);
  mexhost::recordWarning(identifier, message);
}

int mexPrintf(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  int written = std::vprintf(format, arguments);
  va_end(arguments);
  return written;
}

int mexCallMATLAB(int outputCount, mxArray* outputs[], int inputCount, mxArray* inputs[],
                  const char* functionName) {
  std::string name(functionName);
  // In MATLAB's mode the callee can fail, which ends the call.
  mexhostChargeHostCall(calleeErrorId(name, inputCount, inputs).c_str(),
                        ("The call of " + name + " failed.").c_str());
  if (name == "message") return callMessage(outputCount, outputs, inputCount, inputs);
  if (name == "warning") return callWarning(inputCount, inputs);
  if (name == "error") return callError(inputCount, inputs);
  return 1;
}

int mexAtExit(void (*exitFunction)(void)) {
  GatewayState& s = state();
  std::lock_guard<std::mutex> guard(s.lock);
  std::vector<void (*)()>& registered = s.exitFunctions[runningGateway];
  for (auto existing : registered) {
    if (existing == exitFunction) return 0;  // registering again is harmless
  }
  registered.push_back(exitFunction);
  return 0;
}

void mexhostRunExitFunctions(mexhostGateway gateway) {
  std::vector<void (*)()> functions;
  {
    GatewayState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    // Taken out under the lock but run after it is released, since an exit function that registers
    // another or warns would lock the same mutex. A second run finds nothing.
    functions.swap(s.exitFunctions[gateway]);
    s.exitFunctions.erase(gateway);
  }
  for (auto function : functions) function();
}

int mexhostCall(mexhostGateway gateway, int nlhs, mxArray* plhs[], int nrhs,
                const mxArray* prhs[]) {
  GatewayCall call{gateway, nlhs, plhs, nrhs, prhs};
  mexhostGateway outer = runningGateway;
  runningGateway = gateway;
  mexhostEnterCall();
  try {
    // A non-null result is an error already stopped in mexhostGuardedCall and now owned here; an
    // error thrown as a C++ exception arrives in the catch below instead.
    std::unique_ptr<mexhost::HostError> stopped(
        static_cast<mexhost::HostError*>(mexhostGuardedCall(runGatewayCall, &call)));
    if (stopped) return endByError(call, outer, *stopped);
    runningGateway = outer;
    mexhostLeaveCall(false);
    return 0;
  } catch (const mexhost::HostError& error) {
    return endByError(call, outer, error);
  }
}

// These pointers lead into the shared strings, so a caller that needs the text past the next error
// or warning must copy it.
const char* mexhostLastErrorId(void) { return state().lastErrorId.c_str(); }
const char* mexhostLastErrorMessage(void) { return state().lastErrorMessage.c_str(); }
const char* mexhostLastWarningId(void) { return state().lastWarningId.c_str(); }
const char* mexhostLastWarningMessage(void) { return state().lastWarningMessage.c_str(); }
int mexhostWarningCount(void) { return state().warningCount; }

void mexhostClearWarnings(void) {
  GatewayState& s = state();
  std::lock_guard<std::mutex> guard(s.lock);
  s.lastWarningId.clear();
  s.lastWarningMessage.clear();
  s.warningCount = 0;
}

}  // extern "C"
