// Weight rows of consecutive periods held back and written into Xbeta and
// B together, in bands of columns.
//
// Row i of the T x T outputs takes the weights w(0) .. w(T) of period i:
// B(i, c) = w(c - i) for c > i and Xbeta(i, c) = w(T - i + c) for c <= i.
// The outputs are column-major, so a row written alone touches one cache
// line and one page for each of its elements; a block of rows written row
// by row within a band of columns fills each line it touches and keeps the
// band's pages at hand. Weights that are known to be zero are not written:
// the outputs come from growth, which hands them over reading as zero (the
// run-time clears them unless the host's storage provably reads as zero
// already), and no other period writes the same positions.
#pragma once

#include "runtime/errors/call_frame.h"
#include "runtime/storage/dyn_array.h"

constexpr int32_T kWeightBlockRows = 16;

struct WeightBlock {
  emxDynArray_real_T* rows;  // kWeightBlockRows rows of T + 1 weights, one after the other
  int32_T periods;           // T
  int32_T first;             // the period of the first row held
  int32_T count;             // rows held
  int32_T nonzero[kWeightBlockRows];  // leading weights of each row that may be nonzero
};

// Sizes the rows of a block created by the caller (registered in its
// scope) for T periods; growth at `growth`.
void reserveWeightBlock(const CallFrame* frame, int32_T T, WeightBlock& block,
                        const ErrorSiteInfo& growth);

// Holds period `period`'s weights, of which only the first `nonzero` may
// differ from zero; writes the block first when it is full.
void holdWeightRow(WeightBlock& block, int32_T period, const real_T* weights, int32_T nonzero,
                   emxDynArray_real_T* Xbeta, emxDynArray_real_T* B);

// Writes the rows held and empties the block.
void writeWeightBlock(WeightBlock& block, emxDynArray_real_T* Xbeta, emxDynArray_real_T* B);
