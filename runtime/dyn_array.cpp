/*
 * Creates, grows and releases the dynamic arrays of generated code, treating each record through
 * one common header so that a single routine serves every element type. An init call makes a
 * record with zero extents and no element storage. To resize, the caller first writes the new
 * extents into the record and then calls emxEnsureCapacity with the old element count, because the
 * new count is computed from the record itself. A record is released by its free call or, if it
 * was registered, by the unwinding that precedes a thrown error.
 */
#include "runtime/dyn_array.h"

#include <cstring>

#include "runtime/call_arena.h"
#include "runtime/heap_reference_stack.h"
#include "runtime/memory.h"

namespace {

// The release operation for every element type.
void releaseRecord(void* variable) {
  // Takes the address of the caller's pointer, not the record, so that the pointer can be cleared
  // at the end. A second release then finds null and does nothing.
  auto** record = static_cast<emxDynArray__common**>(variable);
  if (*record == nullptr) return;
  // Storage the record does not own is left alone. The record itself goes last, since its fields
  // are still read up to that point.
  if ((*record)->data != nullptr && (*record)->ownsData) emlrtFreeMex((*record)->data);
  emlrtFreeMex((*record)->size);
  emlrtFreeMex(*record);
  *record = nullptr;
}

// Fresh zeroed storage for `array`'s elements. The results of a gateway
// call get the host's storage, which the host then takes as it is.
void* allocateElements(const emxDynArray__common* array, int32_T capacity, int32_T elementSize) {
  CallArena* arena = openCallArena();
  if (arena != nullptr && arenaHandsOver(arena, array)) arena = nullptr;
  return callocFrom(arena, size_t(capacity), size_t(elementSize));
}

// The creation operation for every element type.
void createRecord(const CallFrame* frame, void* variable, int32_T numDimensions,
                  const ErrorSiteInfo* site, boolean_T registerArray) {
  auto** slot = static_cast<emxDynArray__common**>(variable);
  auto* record = static_cast<emxDynArray__common*>(emlrtMallocMex(sizeof(emxDynArray__common)));
  if (record == nullptr) emlrtHeapAllocationErrorR2012b(site, frame);
  *slot = record;
  // Every field gets a defined value before the record is registered, because a failure in the
  // next allocation can already run releaseRecord on it.
  record->data = nullptr;
  record->size = nullptr;
  record->numDims = numDimensions;
  record->capacity = 0;
  record->ownsData = true;
  // Registered before the extent list is allocated, so that unwinding also frees the record if
  // that allocation fails.
  if (registerArray) emlrtPushHeapReferenceStackR2012b(frame, variable, releaseRecord);
  record->size = static_cast<int32_T*>(emlrtMallocMex(sizeof(int32_T) * size_t(numDimensions)));
  if (record->size == nullptr) {
    if (!registerArray) releaseRecord(variable);  // a registered one is released by the error
    emlrtHeapAllocationErrorR2012b(site, frame);
  }
  // Zero extents make the element count 0, which matches the null data and zero capacity.
  for (int32_T k = 0; k < numDimensions; ++k) record->size[k] = 0;
}

}  // namespace

extern "C" {

void emxInit_real_T(const CallFrame* frame, emxDynArray_real_T** variable, int32_T numDimensions,
                    const ErrorSiteInfo* site, boolean_T registerArray) {
  createRecord(frame, variable, numDimensions, site, registerArray);
}

void b_emxInit_real_T(const CallFrame* frame, emxDynArray_real_T** variable,
                      int32_T numDimensions, const ErrorSiteInfo* site, boolean_T registerArray) {
  createRecord(frame, variable, numDimensions, site, registerArray);
}

void emxInit_creal_T(const CallFrame* frame, emxDynArray_creal_T** variable,
                     int32_T numDimensions, const ErrorSiteInfo* site, boolean_T registerArray) {
  createRecord(frame, variable, numDimensions, site, registerArray);
}

void b_emxInit_creal_T(const CallFrame* frame, emxDynArray_creal_T** variable,
                       int32_T numDimensions, const ErrorSiteInfo* site,
                       boolean_T registerArray) {
  createRecord(frame, variable, numDimensions, site, registerArray);
}

void emxInit_int32_T(const CallFrame* frame, emxDynArray_int32_T** variable,
                     int32_T numDimensions, const ErrorSiteInfo* site, boolean_T registerArray) {
  createRecord(frame, variable, numDimensions, site, registerArray);
}

void emxEnsureCapacity(const CallFrame* frame, emxDynArray__common* array, int32_T oldNumel,
                       int32_T elementSize, const ErrorSiteInfo* site) {
  // Any zero extent gives a count of 0, which fits every capacity, so an empty array can keep null
  // data.
  int32_T newNumel = 1;
  for (int32_T k = 0; k < array->numDims; ++k) {
    newNumel = emlrtSizeMulR2012b(newNumel, array->size[k], site, frame);
  }
  // Capacity never shrinks. When the count fits, the storage stays where it is and pointers into
  // it remain valid.
  if (newNumel <= array->capacity) return;
  // Capacity doubles from at least 16, so repeated growth copies rarely: an empty array that needs
  // 100 elements goes 16, 32, 64, 128.
  int32_T newCapacity = array->capacity < 16 ? 16 : array->capacity;
  while (newCapacity < newNumel) newCapacity = emlrtSizeMulR2012b(newCapacity, 2, site, frame);
  void* storage = allocateElements(array, newCapacity, elementSize);
  if (storage == nullptr) emlrtHeapAllocationErrorR2012b(site, frame);
  if (array->data != nullptr) {
    // Never read past the old storage, whatever count the caller passes.
    int32_T kept = oldNumel < array->capacity ? oldNumel : array->capacity;
    // Elements keep their linear position, not their subscripts, so changing the row count of a
    // matrix rearranges it. Those past the copied part are zero, since the new storage comes
    // zeroed.
    if (kept > 0) std::memcpy(storage, array->data, size_t(elementSize) * size_t(kept));
    // Freed only after the copy has read it. Borrowed storage is left to its owner, and from here
    // on the record owns its new block.
    if (array->ownsData) emlrtFreeMex(array->data);
  }
  array->data = storage;
  array->capacity = newCapacity;
  array->ownsData = true;
}

void emxFree_real_T(emxDynArray_real_T** variable) { releaseRecord(variable); }

void emxFree_creal_T(emxDynArray_creal_T** variable) { releaseRecord(variable); }

void emxFree_int32_T(emxDynArray_int32_T** variable) { releaseRecord(variable); }

}  // extern "C"
