// The warning path as generated code calls it. It names no host type, so
// kernels that warn need not see the host's MEX header.
#pragma once

#include "runtime/errors/call_frame.h"

// Issues the identified warning; `messageSite` and `warningSite` are the
// sites of the two host calls of the warning path. Does not end the call.
void issueWarning(const CallFrame* frame, const IdentifiedMessage& message,
                  const ErrorSiteInfo* messageSite, const ErrorSiteInfo* warningSite);
