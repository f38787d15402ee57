// The companion matrix of one row of the stacked coefficients.
//
// For a row r of `phimatl` (rows x s), Phi(r) is the s x s matrix whose
// first row is phimatl(r, :) and whose rows 2 .. s are
// [identity of size s - 1, zero column]; for s = 1 it is [phimatl(r)].
// The build runs at two places of the kernel, each with its own sites.
#pragma once

#include "runtime/errors/call_frame.h"
#include "runtime/storage/dyn_array.h"

struct CompanionSites {
  const BoundsSiteInfo& scalarElement;  // s = 1: r as a linear position of phimatl
  const ValueSiteInfo& orderSign;       // s - 1 must be non-negative
  const CallSiteInfo& identityCall;     // the frame of the identity routine
  const SizeSiteInfo& identityRows;     // rows of [identity, zero column]
  const BoundsSiteInfo& row;            // 1 <= r <= rows
  const SizeSiteInfo& rowColumns;       // columns of [row; lower block]
  const ErrorSiteInfo& growth;
  bool copiesRow;                       // take the row through the coefficient row first
  bool targetKept;                      // nothing writes the target between builds
};

// The pieces of a companion matrix, registered by the caller.
struct CompanionWork {
  emxDynArray_real_T* identity;        // (s - 1) x (s - 1)
  emxDynArray_real_T* zeroColumn;      // (s - 1) x 1
  emxDynArray_real_T* lowerBlock;      // (s - 1) x s
  emxDynArray_real_T* coefficientRow;  // 1 x s
  // The s whose identity and lower block the pieces hold, 0 before the
  // first build. They depend on s alone, so a later build for the same s
  // makes their checks again but does not rebuild them.
  int32_T builtOrder;
  // The storage of a kept target whose rows 2 .. s already hold the lower
  // block, or null: a build into it writes only the first row.
  const real_T* lowerRowsAt;
};

// target <- Phi(r).
void buildCompanionMatrix(const CallFrame* frame, const emxDynArray_real_T* phimatl, int32_T r,
                          const CompanionSites& sites, CompanionWork& work,
                          emxDynArray_real_T* target);
