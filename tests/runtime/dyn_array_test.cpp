#include <gtest/gtest.h>

#include <vector>

#include "mexhost.h"
#include "runtime/storage/dyn_array.h"
#include "support/expect_error.h"

namespace {

const ErrorSiteInfo kSite = {3, 7, "grow", "grow.m"};
const CallFrame kRoot = {nullptr, nullptr, nullptr};

// Owns one column array for the length of a test. The destructor releases it, also when a failed
// assertion leaves the test early.
struct Record1D {
  emxDynArray_real_T* array = nullptr;
  Record1D() { emxInit_real_T(&kRoot, &array, 1, &kSite, false); }
  ~Record1D() { emxFree_real_T(&array); }
  void growTo(int32_T count) { resize1D(&kRoot, array, count, &kSite); }
};

TEST(DynArray, CreationGivesEmptyOwningRecordWithItsExtents) {
  emxDynArray_real_T* column = nullptr;
  emxDynArray_creal_T* matrix = nullptr;
  emxInit_real_T(&kRoot, &column, 1, &kSite, false);
  emxInit_creal_T(&kRoot, &matrix, 2, &kSite, false);
  EXPECT_EQ(1, column->numDims);
  EXPECT_EQ(0, column->size[0]);
  EXPECT_EQ(2, matrix->numDims);
  EXPECT_EQ(0, matrix->size[0]);
  EXPECT_EQ(0, matrix->size[1]);
  // Creation allocates the record and its extents but no element storage. The record still counts
  // as owning, so that storage obtained by a later growth is released with it.
  EXPECT_EQ(nullptr, column->data);
  EXPECT_EQ(0, column->capacity);
  EXPECT_TRUE(column->ownsData);
  emxFree_real_T(&column);
  emxFree_creal_T(&matrix);
  EXPECT_EQ(nullptr, column);
}

// Capacity starts at 16 and doubles until it holds the count: a count
// equal to a capacity takes exactly that capacity, one more the next.
TEST(DynArray, CapacityStartsAtSixteenAndDoubles) {
  struct Case {
    int32_t first, second, expectedCapacity;
  };
  // For 16 then 100 the capacity goes 16, 32, 64, 128. For 32 then 33 it starts at the 32 already
  // held and doubles once to 64.
  const Case cases[] = {{0, 0, 0},           {1, 1, 16},          {16, 16, 16},
                        {17, 17, 32},        {1, 16, 16},         {16, 17, 32},
                        {16, 32, 32},        {32, 33, 64},        {16, 100, 128},
                        {1, 1 << 20, 1 << 20}, {1 << 20, (1 << 20) + 1, 1 << 21}};
  for (const Case& c : cases) {
    Record1D r;
    r.growTo(c.first);
    r.growTo(c.second);
    EXPECT_EQ(c.expectedCapacity, r.array->capacity) << c.first << " then " << c.second;
  }
}

// 2^30 elements is the largest count whose capacity does not overflow:
// growing there asks for storage (refused here) instead of failing on the
// size.
TEST(DynArray, TheLargestCountAsksForStorage) {
  // From 0 the doubling climbs from 16 to 2^30, and from 2^29 it takes one step. Neither may be
  // mistaken for an overflow.
  for (int32_T from : {0, 1 << 29}) {
    Record1D r;
    r.array->capacity = from;  // no storage behind it: nothing is copied
    // Position 1 is the next allocation after this call, so the request of 8 GiB is refused
    // without reaching the system.
    mexhostFailAllocationAt(1);
    RuntimeError error = testing_support::captureError([&] { r.growTo(1 << 30); });
    mexhostFailAllocationAt(0);
    testing_support::expectError(error, {"EMLRT:runTime:OutOfMemory", "grow", 3, 7, {}});
  }
}

TEST(DynArray, GrowthKeepsElementsInOrderAndZeroFillsTheRest) {
  Record1D r;
  r.growTo(16);
  for (int k = 0; k < 16; ++k) r.array->data[k] = k + 1.5;
  r.growTo(40);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(k + 1.5, r.array->data[k]);
  // Reads up to the capacity of 64, not just the 40 elements in use: the whole tail of the new
  // storage is zeroed.
  for (int k = 16; k < 64; ++k) EXPECT_EQ(0.0, r.array->data[k]);
}

TEST(DynArray, BorrowedStorageIsCopiedAndLeftAloneWhenGrown) {
  std::vector<double> borrowed(20);
  for (int k = 0; k < 20; ++k) borrowed[k] = k;
  Record1D r;
  r.array->data = borrowed.data();
  r.array->size[0] = 20;
  r.array->capacity = 20;
  r.array->ownsData = false;
  r.growTo(21);
  // Doubling starts from the current capacity, whatever it is, so 20 becomes 40 and not 32.
  EXPECT_EQ(40, r.array->capacity);
  EXPECT_TRUE(r.array->ownsData);
  EXPECT_NE(borrowed.data(), r.array->data);
  for (int k = 0; k < 20; ++k) EXPECT_EQ(double(k), r.array->data[k]);
  // The host aborts on freeing storage it never gave out, so reaching here
  // also shows the borrowed storage was not released.
}

TEST(DynArray, SizesWithinCapacityAllocateNothing) {
  Record1D r;
  // Taken after the record exists, so its own allocations are not counted and the total below is
  // the single growth to 10, which reserves 16.
  int64_t before = mexhostAllocationCount();
  r.growTo(0);
  EXPECT_EQ(nullptr, r.array->data);
  r.growTo(10);
  double* storage = r.array->data;
  r.growTo(16);
  r.growTo(3);
  EXPECT_EQ(storage, r.array->data);
  EXPECT_EQ(before + 1, mexhostAllocationCount());
}

TEST(DynArray, ReleaseIgnoresNullAndReleasesOnce) {
  emxDynArray_int32_T* array = nullptr;
  emxFree_int32_T(&array);
  emxInit_int32_T(&kRoot, &array, 1, &kSite, false);
  emxFree_int32_T(&array);
  // The first release left the pointer null, which turns the second into a no-op.
  emxFree_int32_T(&array);
  EXPECT_EQ(nullptr, array);
}

// Exact growth, for results of a size known up front: the capacity is the
// count itself, storage that holds it already is kept, and an extent of 0
// makes the record empty however far the others pass 32 bits together.
TEST(DynArray, ExactGrowthTakesTheCountItselfAndNothingForAnEmptyRecord) {
  emxDynArray_real_T* array = nullptr;
  emxInit_real_T(&kRoot, &array, 2, &kSite, false);
  const struct {
    int32_T rows, columns, expectedCapacity;
  } cases[] = {{3, 7, 21}, {1 << 10, 1 << 10, 1 << 20}, {5, 5, 1 << 20}, {1 << 20, 3, 3 << 20}};
  for (const auto& c : cases) {
    resizeExactly2D(&kRoot, array, c.rows, c.columns, &kSite);
    EXPECT_EQ(c.expectedCapacity, array->capacity) << c.rows << " x " << c.columns;
  }
  emxFree_real_T(&array);

  emxInit_real_T(&kRoot, &array, 4, &kSite, false);
  const int32_T extents[4] = {65536, 65536, 2, 0};
  for (int32_T k = 0; k < 4; ++k) array->size[k] = extents[k];
  const int64_t before = mexhostAllocationCount();
  ensureCapacity(&kRoot, array, 0, &kSite, nullptr, Growth::Exact);
  EXPECT_EQ(before, mexhostAllocationCount());
  EXPECT_EQ(nullptr, array->data);
  emxFree_real_T(&array);
}

TEST(DynArray, OverflowingCountsEndWithTheSizeError) {
  // 65536 x 65536 elements, and 2^30 + 1 elements (whose doubled capacity
  // would pass 2^31 - 1), both overflow the signed 32-bit count.
  for (auto extents : {std::pair<int32_T, int32_T>{65536, 65536}, {1, (1 << 30) + 1}}) {
    emxDynArray_real_T* array = nullptr;
    emxInit_real_T(&kRoot, &array, 2, &kSite, false);
    int64_t before = mexhostAllocationCount();
    RuntimeError error = testing_support::captureError(
        [&] { resize2D(&kRoot, array, extents.first, extents.second, &kSite); });
    testing_support::expectError(error, {"EMLRT:runTime:SizeOverflow", "grow", 3, 7, {}});
    // The overflow is detected before storage is requested, so no allocation is even attempted.
    EXPECT_EQ(before, mexhostAllocationCount());
    emxFree_real_T(&array);
  }
}

TEST(DynArray, AllocationFailureEndsWithOutOfMemoryAtTheSite) {
  emxDynArray_real_T* array = nullptr;
  emxInit_real_T(&kRoot, &array, 1, &kSite, false);
  mexhostFailAllocationAt(1);
  RuntimeError error =
      testing_support::captureError([&] { resize1D(&kRoot, array, 5, &kSite); });
  testing_support::expectError(error, {"EMLRT:runTime:OutOfMemory", "grow", 3, 7, {}});
  // A failed growth leaves the record valid and without storage, so it can still be released
  // normally.
  EXPECT_EQ(nullptr, array->data);
  emxFree_real_T(&array);

  for (int64_t failing : {1, 2}) {  // the record, then its extents
    int64_t live = mexhostLiveAllocations();
    emxDynArray_real_T* created = nullptr;
    mexhostFailAllocationAt(failing);
    RuntimeError failed = testing_support::captureError(
        [&] { emxInit_real_T(&kRoot, &created, 2, &kSite, false); });
    EXPECT_STREQ("EMLRT:runTime:OutOfMemory", failed.identifier);
    EXPECT_EQ(nullptr, created);
    // When the extents cannot be allocated, the record obtained just before must be given back.
    // The caller's pointer stays null, so the caller could not release it.
    EXPECT_EQ(live, mexhostLiveAllocations());
  }
  mexhostFailAllocationAt(0);
}

}  // namespace
