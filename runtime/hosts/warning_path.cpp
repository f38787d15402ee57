// issueWarning: the warning path generated code calls, handed to the
// host's adapter, which builds the warning with the host's own calls. A
// file of its own so that the adapters may call back into matlab_calls.cpp
// without a circle between the two.
#include "runtime/errors/warning.h"
#include "runtime/hosts/host_services.h"

void issueWarning(const CallFrame* frame, const IdentifiedMessage& message,
                  const ErrorSiteInfo* messageSite, const ErrorSiteInfo* warningSite) {
  host::warn(frame, message.identifier, message.text, messageSite, warningSite);
}
