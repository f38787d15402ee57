// Ctrl-C while a module runs: the first one becomes the host's interrupt
// request, so the call ends with the module's interrupt error at its next
// poll and the driver reports it; a second one ends the driver as usual.
#pragma once

namespace mexhost {

void forwardInterruptsToHost();

}  // namespace mexhost
