// An error releases every array registered in every open scope of the
// root, innermost first, and leaves the root ready for the next call.
#include <gtest/gtest.h>

#include "mexhost.h"
#include "runtime/checks/checks.h"
#include "runtime/storage/dyn_array.h"
#include "runtime/storage/heap_reference_stack.h"
#include "support/expect_error.h"

namespace {

const ErrorSiteInfo kSite = {1, 1, "f", "f.m"};
const BoundsSiteInfo kBounds = {-1, -1, 2, 3, "x", "inner", "f.m", 0};

// Both pointers live at file scope so that the test can still inspect them after the functions
// that filled them have been left by the error.
emxDynArray_real_T* outerArray = nullptr;
emxDynArray_real_T* innerArray = nullptr;

void inner(const CallFrame* frame) {
  emlrtHeapReferenceStackEnterFcnR2012b(frame);
  // The scope has to be open before this call, since an array created outside any scope is not
  // released by unwinding.
  emxInit_real_T(frame, &innerArray, 2, &kSite, true);
  resize2D(frame, innerArray, 3, 3, &kSite);
  // The array holds 3 x 3 = 9 elements, so index 10 is the first one out of range. The error
  // leaves both functions here, skipping their frees and scope exits, and the cleanup is left to
  // the unwinding.
  checkBounds(10, 9, kBounds, frame);  // fails
  emxFree_real_T(&innerArray);
  emlrtHeapReferenceStackLeaveFcnR2012b(frame);
}

void outer(const CallFrame* frame) {
  emlrtHeapReferenceStackEnterFcnR2012b(frame);
  emxInit_real_T(frame, &outerArray, 1, &kSite, true);
  resize1D(frame, outerArray, 40, &kSite);
  static const CallSiteInfo call = {7, "outer", "f.m"};
  CallFrame nested = nestedFrame(frame, &call);
  inner(&nested);
  emxFree_real_T(&outerArray);
  emlrtHeapReferenceStackLeaveFcnR2012b(frame);
}

TEST(Unwinding, ErrorReleasesTheArraysOfEveryOpenScope) {
  const CallFrame root = {nullptr, nullptr, nullptr};
  // Counts are compared with this starting value, not with zero, so allocations that already exist
  // do not matter.
  const int64_t live = mexhostLiveAllocations();
  for (int call = 0; call < 2; ++call) {  // the second call finds a clean root
    RuntimeError error = testing_support::captureError([&] { outer(&root); });
    testing_support::expectError(error,
                                 {"EMLRT:runTime:IndexOutOfBounds", "inner", 2, 3, {{"outer", 7}}});
    EXPECT_EQ(nullptr, outerArray);
    EXPECT_EQ(nullptr, innerArray);
    EXPECT_EQ(live, mexhostLiveAllocations());
  }
}

TEST(Unwinding, ArraysOutsideAnyScopeStayTheCallersOwn) {
  const CallFrame root = {nullptr, nullptr, nullptr};
  emxDynArray_real_T* mine = nullptr;
  emxInit_real_T(&root, &mine, 1, &kSite, true);  // no scope is open
  testing_support::captureError([&] { outer(&root); });
  // The failed call must leave this array alone, as it was created before outer opened its scope.
  ASSERT_NE(nullptr, mine);
  emxFree_real_T(&mine);
}

}  // namespace
