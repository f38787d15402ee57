// Dynamic arrays: column-major arrays whose extents are known only at run
// time. The three record types share one layout; `emxDynArray__common` is
// that layout without an element type, used by the growth operation.
#pragma once

#include "runtime/errors/call_frame.h"
#include "runtime/export.h"
#include "runtime/types.h"

struct emxDynArray__common {
  void* data;
  int32_T* size;
  int32_T capacity;
  int32_T numDims;
  boolean_T ownsData;
};

struct emxDynArray_real_T {
  real_T* data;
  int32_T* size;
  int32_T capacity;
  int32_T numDims;
  boolean_T ownsData;
};

struct emxDynArray_creal_T {
  creal_T* data;
  int32_T* size;
  int32_T capacity;
  int32_T numDims;
  boolean_T ownsData;
};

struct emxDynArray_int32_T {
  int32_T* data;
  int32_T* size;
  int32_T capacity;
  int32_T numDims;
  boolean_T ownsData;
};

extern "C" {

// Creation: allocates an empty record with `numDimensions` zero extents,
// stores it in `*variable` and, when `registerArray` is true, registers the
// variable with the innermost open heap-reference scope of the frame's root.
// All creation names are the same operation.
RT_EXPORT void emxInit_real_T(const CallFrame* frame, emxDynArray_real_T** variable,
                              int32_T numDimensions, const ErrorSiteInfo* site,
                              boolean_T registerArray);
RT_EXPORT void b_emxInit_real_T(const CallFrame* frame, emxDynArray_real_T** variable,
                                int32_T numDimensions, const ErrorSiteInfo* site,
                                boolean_T registerArray);
RT_EXPORT void emxInit_creal_T(const CallFrame* frame, emxDynArray_creal_T** variable,
                               int32_T numDimensions, const ErrorSiteInfo* site,
                               boolean_T registerArray);
RT_EXPORT void b_emxInit_creal_T(const CallFrame* frame, emxDynArray_creal_T** variable,
                                 int32_T numDimensions, const ErrorSiteInfo* site,
                                 boolean_T registerArray);
RT_EXPORT void emxInit_int32_T(const CallFrame* frame, emxDynArray_int32_T** variable,
                               int32_T numDimensions, const ErrorSiteInfo* site,
                               boolean_T registerArray);

// Growth: makes `capacity` at least the element count of the current
// extents (at least 16, then doubling), keeping the first `oldNumel`
// elements; fresh storage reads as zero up to that count (and beyond it,
// except for the results a gateway call hands over). Never shrinks.
RT_EXPORT void emxEnsureCapacity(const CallFrame* frame, emxDynArray__common* array,
                                 int32_T oldNumel, int32_T elementSize,
                                 const ErrorSiteInfo* site);

// Release: frees the record (and its elements when it owns them) and nulls
// the variable. A null variable is left alone. All release names are the
// same operation.
RT_EXPORT void emxFree_real_T(emxDynArray_real_T** variable);
RT_EXPORT void emxFree_creal_T(emxDynArray_creal_T** variable);
RT_EXPORT void emxFree_int32_T(emxDynArray_int32_T** variable);

}  // extern "C"

// emxEnsureCapacity with the array's name for its errors (may be null).
void growRecord(const CallFrame* frame, emxDynArray__common* array, int32_T oldNumel,
                int32_T elementSize, const ErrorSiteInfo* site, const char* name);

// Growth for a record whose final extents are known when it grows: the
// capacity becomes exactly their element count, and an extent of 0 needs
// no storage, however large the others.
void growRecordExactly(const CallFrame* frame, emxDynArray__common* array, int32_T oldNumel,
                       int32_T elementSize, const ErrorSiteInfo* site, const char* name);

// The capacity growth gives a record of `numel` elements from empty: 16,
// doubled until it holds them.
int64_t grownCapacity(int64_t numel);

// Ends the call with the size-overflow error at `site` (whose sentence, if
// any, opens the message): growing `name` to `numel` elements needs a
// capacity of `capacity`, more than a record can hold.
[[noreturn]] void raiseCapacityOverflow(const CallFrame* frame, const ErrorSiteInfo* site,
                                        const char* name, int64_t numel, int64_t capacity);

// How a record's storage grows: by doubling (emxEnsureCapacity), or to
// exactly the count of its final extents (growRecordExactly).
enum class Growth { Doubling, Exact };

// Typed front end of growth, so callers need no casts.
template <typename Record>
inline void ensureCapacity(const CallFrame* frame, Record* array, int32_T oldNumel,
                           const ErrorSiteInfo* site, const char* name = nullptr,
                           Growth growth = Growth::Doubling) {
  const auto grow = growth == Growth::Exact ? growRecordExactly : growRecord;
  grow(frame, reinterpret_cast<emxDynArray__common*>(array), oldNumel,
       static_cast<int32_T>(sizeof(*array->data)), site, name);
}

// Element count of a record: the product of its extents.
template <typename Record>
inline int32_T numel(const Record* array) {
  int32_T count = 1;
  for (int32_T k = 0; k < array->numDims; ++k) count *= array->size[k];
  return count;
}

// Extent k (from 0) of a record, 1 past its dimensions, as size(A, k + 1)
// reads in MATLAB.
template <typename Record>
inline int32_T extentOf(const Record* array, int32_T k) {
  return k < array->numDims ? array->size[k] : 1;
}

// The fast path of growth: true when the record's extents, all
// non-negative, hold no more elements than its storage does, so that
// emxEnsureCapacity would return at once (it fails or grows only past
// the capacity, which never exceeds 2147483647).
template <typename Record>
inline bool fitsCapacity(const Record* array) {
  int64_t count = 1;
  for (int32_T k = 0; k < array->numDims; ++k) {
    if (array->size[k] < 0) return false;
    count *= array->size[k];
    if (count > array->capacity) return false;
  }
  return true;
}

// Gives a 2-D record the extents rows x columns; returns the element count
// of the extents it had.
template <typename Record>
inline int32_T setExtents2D(Record* array, int32_T rows, int32_T columns) {
  const int32_T oldNumel = array->size[0] * array->size[1];
  array->size[0] = rows;
  array->size[1] = columns;
  return oldNumel;
}

// Gives a 2-D record the extents rows x columns and grows it to fit.
template <typename Record>
inline void resize2D(const CallFrame* frame, Record* array, int32_T rows, int32_T columns,
                     const ErrorSiteInfo* site, const char* name = nullptr) {
  const int32_T oldNumel = setExtents2D(array, rows, columns);
  if (!fitsCapacity(array)) ensureCapacity(frame, array, oldNumel, site, name);
}

// The same for a record that reaches its final extents at once: its
// storage, when it grows, holds exactly rows x columns elements.
template <typename Record>
inline void resizeExactly2D(const CallFrame* frame, Record* array, int32_T rows,
                            int32_T columns, const ErrorSiteInfo* site,
                            const char* name = nullptr) {
  const int32_T oldNumel = setExtents2D(array, rows, columns);
  ensureCapacity(frame, array, oldNumel, site, name, Growth::Exact);
}

// Gives a 2-D record the extents rows x columns, grows it to fit and sets
// every element to zero. Growth obtains zero-filled storage and copies the
// elements the record held into its front, so after a growth only those
// are written; storage that did not grow is cleared in full.
template <typename Record>
inline void resizeZeros2D(const CallFrame* frame, Record* array, int32_T rows, int32_T columns,
                          const ErrorSiteInfo* site, const char* name = nullptr) {
  const void* before = array->data;
  const int64_t held = int64_t(array->size[0]) * array->size[1];
  const int64_t kept = before == nullptr ? 0 : (held < array->capacity ? held : array->capacity);
  resize2D(frame, array, rows, columns, site, name);
  const int64_t count = int64_t(rows) * columns;
  const int64_t dirty = array->data == before ? count : (kept < count ? kept : count);
  auto* data = array->data;
  for (int64_t k = 0; k < dirty; ++k) data[k] = {};
}

// Gives a 1-D record the extent `count` and grows it to fit.
template <typename Record>
inline void resize1D(const CallFrame* frame, Record* array, int32_T count,
                     const ErrorSiteInfo* site) {
  int32_T oldNumel = array->size[0];
  array->size[0] = count;
  if (!fitsCapacity(array)) ensureCapacity(frame, array, oldNumel, site);
}
