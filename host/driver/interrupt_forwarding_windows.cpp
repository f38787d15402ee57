#include <windows.h>

#include <atomic>

#include "interrupt_forwarding.h"
#include "mexhost.h"

namespace mexhost {

namespace {

std::atomic<int> presses{0};

// Runs on a thread of its own; declining the second press lets the
// default handler end the process.
BOOL WINAPI requestInterrupt(DWORD event) {
  if (event != CTRL_C_EVENT || presses++ > 0) return FALSE;
  utSetInterruptPending(true);
  return TRUE;
}

}  // namespace

void forwardInterruptsToHost() { SetConsoleCtrlHandler(requestInterrupt, TRUE); }

}  // namespace mexhost
