// The heap-reference scopes of generated functions: entering and leaving
// a scope, registering an array in it. The root holding them, and the
// unwinding of an error, are the errors room's (errors/root.cpp).
#include "runtime/storage/heap_reference_stack.h"

#include <cstdlib>

#include "runtime/errors/errors.h"

namespace {

// Grows a malloc'd stack to hold one more item; false when memory is out.
template <typename Item>
bool reserveOneMore(Item*& items, size_t count, size_t& capacity) {
  if (count < capacity) return true;
  size_t grown = capacity == 0 ? 16 : capacity * 2;
  void* storage = std::realloc(items, grown * sizeof(Item));
  if (storage == nullptr) return false;
  items = static_cast<Item*>(storage);
  capacity = grown;
  return true;
}

}  // namespace

void emlrtHeapReferenceStackEnterFcnR2012b(const CallFrame* frame) {
  HeapReferenceStack& heap = rootOf(frame)->heap;
  if (!reserveOneMore(heap.scopeStarts, heap.scopeCount, heap.scopeCapacity)) {
    raiseOutOfMemory(frame, nullptr);
  }
  heap.scopeStarts[heap.scopeCount++] = heap.referenceCount;
}

void emlrtHeapReferenceStackLeaveFcnR2012b(const CallFrame* frame) {
  HeapReferenceStack& heap = rootOf(frame)->heap;
  if (heap.scopeCount == 0) return;
  // The function has released its arrays itself; only forget them.
  heap.referenceCount = heap.scopeStarts[--heap.scopeCount];
}

void emlrtPushHeapReferenceStackR2012b(const CallFrame* frame, void* variable,
                                       ReleaseFunction release) {
  HeapReferenceStack& heap = rootOf(frame)->heap;
  // Outside every scope there is nothing to register with: a native caller's
  // own arrays stay its own.
  if (heap.scopeCount == 0) return;
  if (!reserveOneMore(heap.references, heap.referenceCount, heap.referenceCapacity)) {
    release(variable);  // not registered, so nothing else would free it
    raiseOutOfMemory(frame, nullptr);
  }
  heap.references[heap.referenceCount++] = HeapReference{variable, release};
}
