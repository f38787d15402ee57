// Heap-reference scopes: every generated function that creates dynamic
// arrays opens a scope on entry, registers each array variable, and closes
// the scope on exit. An error releases whatever the open scopes still hold.
#pragma once

#include "runtime/call_frame.h"
#include "runtime/root.h"

void emlrtHeapReferenceStackEnterFcnR2012b(const CallFrame* frame);
void emlrtHeapReferenceStackLeaveFcnR2012b(const CallFrame* frame);
void emlrtPushHeapReferenceStackR2012b(const CallFrame* frame, void* variable,
                                       ReleaseFunction release);
