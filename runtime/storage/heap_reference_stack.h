// Heap-reference scopes: every generated function that creates dynamic
// arrays opens a scope on entry, registers each array variable, and closes
// the scope on exit. An error releases whatever the open scopes still hold.
#pragma once

#include "runtime/errors/call_frame.h"
#include "runtime/errors/root.h"

void emlrtHeapReferenceStackEnterFcnR2012b(const CallFrame* frame);
void emlrtHeapReferenceStackLeaveFcnR2012b(const CallFrame* frame);
void emlrtPushHeapReferenceStackR2012b(const CallFrame* frame, void* variable,
                                       ReleaseFunction release);

// The one-call form of a routine whose callers with many calls hand it work
// arrays: calls run(work) with work arrays of its own, created and released
// inside a heap-reference scope of `frame`.
template <typename Work, typename Run>
void runWithOwnWork(const CallFrame* frame, void (*create)(const CallFrame*, Work&),
                    void (*release)(Work&), Run run) {
  emlrtHeapReferenceStackEnterFcnR2012b(frame);
  Work work{};
  create(frame, work);
  run(work);
  release(work);
  emlrtHeapReferenceStackLeaveFcnR2012b(frame);
}
