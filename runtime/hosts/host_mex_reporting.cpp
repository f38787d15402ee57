// Exit hooks, errors and warnings on hosts that follow MATLAB's conventions
// (MATLAB and the standalone host): the exit hook through mexAtExit, errors
// through mexErrMsgIdAndTxt, warnings by building a message object with
// "message" and passing it to "warning".
#include <cstring>

#include "runtime/hosts/host_services.h"
#include "runtime/hosts/matlab_calls.h"

namespace host {

void registerExitHook(void (*hook)()) { mexAtExit(hook); }

// MATLAB documents that mexErrMsgIdAndTxt ends the call and returns to the
// prompt, not how: that it unwinds through the module's frames (a C++
// exception of MATLAB's own run-time on Linux, a structured exception
// foreign to the module's on Windows) is this project's reading, and the
// stand-in host's MATLAB mode models it so.
void raiseError(const char* identifier, const char* message) {
  mexErrMsgIdAndTxt(identifier, "%s", message);
  __builtin_unreachable();
}

void warn(const CallFrame* frame, const char* identifier, const char* message,
          const ErrorSiteInfo* messageSite, const ErrorSiteInfo* warningSite) {
  // "message" finds the text of the identifier itself. That MATLAB's
  // message catalog holds the run-time's warning identifiers is this
  // project's reading; where it does not, "message" fails and, like any
  // failing callee, ends the call with MATLAB's error.
  (void)message;
  const int32_T length = int32_T(std::strlen(identifier));
  const int32_T extents[2] = {1, length};
  const mxArray* idArray = emlrtCreateCharArray(2, extents);
  emlrtInitCharArrayR2013a(frame, length, idArray, identifier);
  const mxArray* messageObject = nullptr;
  emlrtCallMATLABR2012b(frame, 1, &messageObject, 1, &idArray, "message", true, messageSite);
  emlrtCallMATLABR2012b(frame, 0, nullptr, 1, &messageObject, "warning", true, warningSite);
  mxDestroyArray(const_cast<mxArray*>(messageObject));
  mxDestroyArray(const_cast<mxArray*>(idArray));
}

}  // namespace host
