// The call of a gateway on Windows, where MATLAB's error is a structured
// exception of a run-time that is not the module's: in MATLAB's failure
// mode the host raises its error with RaiseException (host_state.h), and
// the frame below stops it. Its handler takes the exception in the search
// phase and unwinds to its own frame with RtlUnwindEx, which returns the
// error record from the call. GCC's handler of the module's frames leaves
// an exception it did not raise alone in both phases: the module catches
// nothing of it and runs none of its cleanups (what the module keeps from
// one call to the next is set right when the next call begins).
#include <windows.h>

#include "host_state.h"

extern "C" {

void* mexhostGuardedCall(void (*body)(void*), void* argument);
extern char mexhostGuardedCallResume[];

EXCEPTION_DISPOSITION mexhostGuardHandler(EXCEPTION_RECORD* record, void* frame,
                                          CONTEXT* context, DISPATCHER_CONTEXT* dispatcher) {
  if ((record->ExceptionFlags & EXCEPTION_UNWIND) != 0 ||
      record->ExceptionCode != mexhost::kForeignErrorCode || record->NumberParameters != 1) {
    return ExceptionContinueSearch;
  }
  RtlUnwindEx(frame, mexhostGuardedCallResume, record,
              reinterpret_cast<void*>(record->ExceptionInformation[0]), context,
              dispatcher->HistoryTable);
  return ExceptionContinueSearch;  // RtlUnwindEx does not return
}

}  // extern "C"

// mexhostGuardedCall(body, argument): calls body(argument) and returns null,
// or the error record when the host's error ended it; the unwinding
// resumes at mexhostGuardedCallResume with the record in rax.
__asm__(R"(
    .text
    .globl mexhostGuardedCall
    .def mexhostGuardedCall; .scl 2; .type 32; .endef
    .seh_proc mexhostGuardedCall
mexhostGuardedCall:
    pushq %rbp
    .seh_pushreg %rbp
    subq $32, %rsp
    .seh_stackalloc 32
    .seh_endprologue
    .seh_handler mexhostGuardHandler, @except
    movq %rcx, %rax
    movq %rdx, %rcx
    call *%rax
    nop
    xorl %eax, %eax
    .globl mexhostGuardedCallResume
mexhostGuardedCallResume:
    addq $32, %rsp
    popq %rbp
    ret
    .seh_endproc
)");
