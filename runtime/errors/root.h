// The run-time root of a call: its heap-reference stack and lifecycle
// bookkeeping. A module creates one root per MEX call; native callers whose
// frames carry no root get one per thread.
#pragma once

#include <cstddef>

#include "runtime/errors/call_frame.h"

struct CallWords;

// Release operation registered with an array variable: frees what the
// variable points to and nulls it.
using ReleaseFunction = void (*)(void* variable);

struct HeapReference {
  void* variable;
  ReleaseFunction release;
};

// Registered variables of the open scopes, innermost last. `scopeStarts`
// holds, for each open scope, the number of references made before it.
// Both stacks are plain malloc'd storage so that unwinding never allocates.
struct HeapReferenceStack {
  HeapReference* references = nullptr;
  size_t referenceCount = 0;
  size_t referenceCapacity = 0;
  size_t* scopeStarts = nullptr;
  size_t scopeCount = 0;
  size_t scopeCapacity = 0;
};

// Frees the stacks' own storage.
void releaseHeapReferenceStorage(HeapReferenceStack* heap);

struct RootTLS {
  HeapReferenceStack heap;
  bool firstTime = true;
  const CallWords* words = nullptr;  // the words of the kernel call under way

  RootTLS() = default;
  RootTLS(const RootTLS&) = delete;
  RootTLS& operator=(const RootTLS&) = delete;
  ~RootTLS() { releaseHeapReferenceStorage(&heap); }
};

// The root a frame's calls run under: its `tls`, or the calling thread's.
RootTLS* rootOf(const CallFrame* frame);

// Releases every variable registered in every open scope, innermost first,
// and closes all scopes. Called when an error ends the call.
void unwindHeapReferences(RootTLS* root);
