// The batched eigenvalue routines keep the W periods' Hessenberg matrices
// interleaved: entry (i, j) of the period in lane q is
// data[((i-1) + (j-1) * ld) * W + q], so one vector load reads the same
// entry of every period. This view reads one lane of it.
#pragma once

#include <cstdint>

#include "runtime/types.h"

// The largest order the lanes take: W interleaved matrices pay off for the
// small orders of a VAR's companion matrix, and beyond this order the
// periods run one at a time, so that the work stays one matrix's (a period
// of order 20000 would otherwise need W times 3.2 GB).
constexpr int32_T kLargestLaneOrder = 64;

// The cache line, to which the lanes' work is aligned: the work holds this
// many bytes more than its arrays need.
constexpr int64_t kLineBytes = 64;

struct LaneEntries {
  real_T* data;
  int32_T ld;  // the order of every period's matrix
  int32_T width;
  int32_T lane;
  // Entry (i, j), 1-based, of this lane's matrix.
  real_T& operator()(int32_T i, int32_T j) const {
    return data[((i - 1) + static_cast<int64_t>(j - 1) * ld) * width + lane];
  }
};

// Lane `lane` of W interleaved matrices, with W known when compiled; Isa
// as in Lanes, so that each instruction set's units have their own.
template <int W, class Isa>
struct LaneOf {
  real_T* data;
  int64_t ld;
  int32_T lane;
  real_T& operator()(int32_T i, int32_T j) const {
    return data[((i - 1) + (j - 1) * ld) * W + lane];
  }
};
