// The run-time root of a call: which root a frame runs under, and the
// unwinding an error performs on it. Kept beside the raising that calls
// them, so that raising an error needs nothing from the storage room; the
// scopes that fill the root's heap-reference stack (storage/) build on this.
#include "runtime/errors/root.h"

#include <cstdlib>

namespace {

thread_local RootTLS threadRoot;

}  // namespace

RootTLS* rootOf(const CallFrame* frame) {
  if (frame != nullptr && frame->tls != nullptr) return static_cast<RootTLS*>(frame->tls);
  return &threadRoot;
}

void unwindHeapReferences(RootTLS* root) {
  HeapReferenceStack& heap = root->heap;
  while (heap.referenceCount > 0) {
    const HeapReference& reference = heap.references[--heap.referenceCount];
    reference.release(reference.variable);
  }
  heap.scopeCount = 0;
}

void releaseHeapReferenceStorage(HeapReferenceStack* heap) {
  std::free(heap->references);
  std::free(heap->scopeStarts);
  *heap = HeapReferenceStack{};
}
