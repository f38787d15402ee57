// The emx operations on dynamic arrays: creation registered with the open
// heap-reference scope, growth (capacity at least 16, then doubling, with
// overflow checked), and release.
#include "runtime/storage/dyn_array.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "runtime/errors/errors.h"
#include "runtime/storage/heap_reference_stack.h"
#include "runtime/storage/dynamic_storage.h"

namespace {

// The release operation for every element type.
void releaseRecord(void* variable) {
  // Works for every element type by viewing the record through emxDynArray__common, so the typed
  // records must share its layout. Clearing the caller's pointer at the end makes a second release
  // harmless.
  auto** record = static_cast<emxDynArray__common**>(variable);
  if (*record == nullptr) return;
  // Borrowed storage (ownsData false) is left to its owner; only the record and its extents are
  // freed.
  if ((*record)->data != nullptr && (*record)->ownsData) emlrtFreeMex((*record)->data);
  // May still be null when creation failed halfway; emlrtFreeMex ignores null.
  emlrtFreeMex((*record)->size);
  emlrtFreeMex(*record);
  *record = nullptr;
}

// The creation operation for every element type.
void createRecord(const CallFrame* frame, void* variable, int32_T numDimensions,
                  const ErrorSiteInfo* site, boolean_T registerArray) {
  auto** slot = static_cast<emxDynArray__common**>(variable);
  auto* record = static_cast<emxDynArray__common*>(emlrtMallocMex(sizeof(emxDynArray__common)));
  if (record == nullptr) emlrtHeapAllocationErrorR2012b(site, frame);
  *slot = record;
  // Every field releaseRecord reads is set before the record is registered, because an error from
  // then on may release it half built.
  record->data = nullptr;
  record->size = nullptr;
  record->numDims = numDimensions;
  record->capacity = 0;
  record->ownsData = true;
  // Registers the address of the caller's variable, not the record, so that variable must stay
  // valid as long as the registration does.
  if (registerArray) emlrtPushHeapReferenceStackR2012b(frame, variable, releaseRecord);
  record->size = static_cast<int32_T*>(emlrtMallocMex(sizeof(int32_T) * size_t(numDimensions)));
  if (record->size == nullptr) {
    if (!registerArray) releaseRecord(variable);  // a registered one is released by the error
    emlrtHeapAllocationErrorR2012b(site, frame);
  }
  // All extents start at zero: the array is empty, without element storage, until a caller sets
  // the extents and grows it.
  for (int32_T k = 0; k < numDimensions; ++k) record->size[k] = 0;
}

}  // namespace

// Gives 16 for anything up to 16, and 32 for 17. The result may pass the 32-bit range, as
// 1073741825 gives 2147483648, so it must be checked before it is narrowed.
int64_t grownCapacity(int64_t numel) {
  int64_t capacity = 16;
  while (capacity < numel) capacity *= 2;
  return capacity;
}

// Takes 64-bit counts because the rejected capacity does not fit in int32_T. A null name reads as
// "an array", and a null site leaves the error without a location of its own.
void raiseCapacityOverflow(const CallFrame* frame, const ErrorSiteInfo* site, const char* name,
                           int64_t numel, int64_t capacity) {
  RuntimeError error = makeError(CheckKind::SizeOverflow, "EMLRT:runTime:SizeOverflow");
  std::snprintf(error.message, sizeof error.message,
                "Growing %s to %lld elements needs a capacity of %lld, above the maximum of "
                "2147483647.",
                name == nullptr ? "an array" : name, static_cast<long long>(numel),
                static_cast<long long>(capacity));
  if (site != nullptr) setErrorSite(error, site);
  raiseRuntimeError(frame, error);
}

namespace {

// The element count of the record's extents; ends the call with the size
// error at `site` when a partial product passes 2147483647.
int32_T extentsCount(const CallFrame* frame, const emxDynArray__common* array,
                     const ErrorSiteInfo* site) {
  int32_T count = 1;
  // Order matters: extents 65536, 65536, 0 fail at the second product although the total is zero,
  // while 0, 65536, 65536 give 0.
  for (int32_T k = 0; k < array->numDims; ++k) {
    count = emlrtSizeMulR2012b(count, array->size[k], site, frame);
  }
  return count;
}

// Replaces the record's storage by `newCapacity` elements of which
// `newNumel` are in use, keeping the first `oldNumel`.
void replaceStorage(const CallFrame* frame, emxDynArray__common* array, int32_T oldNumel,
                    int32_T elementSize, const ErrorSiteInfo* site, const char* name,
                    int64_t newCapacity, int32_T newNumel) {
  // The new block is obtained before the old one is touched, so a failure leaves the array intact.
  // The record's address goes along so that growthStorage can recognize a result.
  void* storage = growthStorage(frame, site, name, array, size_t(newCapacity), size_t(newNumel),
                                size_t(elementSize));
  if (storage == nullptr) emlrtHeapAllocationErrorR2012b(site, frame);
  if (array->data != nullptr) {
    // Never read past the old storage, whatever count the caller passes.
    int32_T kept = oldNumel < array->capacity ? oldNumel : array->capacity;
    // The copy fits the new block, since both callers get here only when the new count exceeds the
    // old capacity.
    if (kept > 0) std::memcpy(storage, array->data, size_t(elementSize) * size_t(kept));
    // Borrowed storage is copied but not freed. The record owns its elements from here on, and
    // later writes no longer reach the lender's buffer.
    if (array->ownsData) emlrtFreeMex(array->data);
  }
  array->data = storage;
  array->capacity = int32_T(newCapacity);
  array->ownsData = true;
}

}  // namespace

// The caller sets the new extents first and passes the element count from before the change.
// Storage never shrinks: if the new count fits the capacity, nothing happens.
void growRecord(const CallFrame* frame, emxDynArray__common* array, int32_T oldNumel,
                int32_T elementSize, const ErrorSiteInfo* site, const char* name) {
  const int32_T newNumel = extentsCount(frame, array, site);
  if (newNumel <= array->capacity) return;
  // Doubling starts from the present capacity, which need not be a power of two when storage was
  // borrowed or sized exactly: 20 grows to 80 for 50 elements.
  int64_t newCapacity = array->capacity < 16 ? 16 : array->capacity;
  while (newCapacity < newNumel) newCapacity *= 2;
  // Checked before the capacity is narrowed to int32_T. Starting from 16, a count above 1073741824
  // already fails here, because the next doubling is 2147483648.
  if (newCapacity > INT32_MAX) raiseCapacityOverflow(frame, site, name, newNumel, newCapacity);
  replaceStorage(frame, array, oldNumel, elementSize, site, name, newCapacity, newNumel);
}

// Allocates just the elements needed, without spare room, so growing by even one more element
// later reallocates. It suits arrays whose final size is known.
void growRecordExactly(const CallFrame* frame, emxDynArray__common* array, int32_T oldNumel,
                       int32_T elementSize, const ErrorSiteInfo* site, const char* name) {
  // Looking for a zero extent first keeps extentsCount from raising a size error over a partial
  // product of an array that holds nothing.
  for (int32_T k = 0; k < array->numDims; ++k) {
    if (array->size[k] == 0) return;  // empty whatever the other extents
  }
  const int32_T newNumel = extentsCount(frame, array, site);
  if (newNumel <= array->capacity) return;
  replaceStorage(frame, array, oldNumel, elementSize, site, name, newNumel, newNumel);
}

extern "C" {

// The element type plays no part in creation, since no element storage is allocated yet; its size
// comes in only with growth.
void emxInit_real_T(const CallFrame* frame, emxDynArray_real_T** variable, int32_T numDimensions,
                    const ErrorSiteInfo* site, boolean_T registerArray) {
  createRecord(frame, variable, numDimensions, site, registerArray);
}

// Does the same as emxInit_real_T, so the two names are interchangeable and emxFree_real_T
// releases either's record.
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

// Set the extents before calling this, and pass the old element count as oldNumel, or existing
// elements are not carried over. Errors say "an array" because no name is given.
void emxEnsureCapacity(const CallFrame* frame, emxDynArray__common* array, int32_T oldNumel,
                       int32_T elementSize, const ErrorSiteInfo* site) {
  growRecord(frame, array, oldNumel, elementSize, site, nullptr);
}

void emxFree_real_T(emxDynArray_real_T** variable) { releaseRecord(variable); }

void emxFree_creal_T(emxDynArray_creal_T** variable) { releaseRecord(variable); }

void emxFree_int32_T(emxDynArray_int32_T** variable) { releaseRecord(variable); }

}  // extern "C"
