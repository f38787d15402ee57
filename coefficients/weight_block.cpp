#include "coefficients/weight_block.h"

#include <algorithm>

namespace {
constexpr int32_T kColumnBand = 64;
}

void reserveWeightBlock(const CallFrame* frame, int32_T T, WeightBlock& block,
                        const ErrorSiteInfo& growth) {
  resize2D(frame, block.rows, T + 1, kWeightBlockRows, &growth);
  block.periods = T;
  block.first = 1;
  block.count = 0;
}

void holdWeightRow(WeightBlock& block, int32_T period, const real_T* weights, int32_T nonzero,
                   emxDynArray_real_T* Xbeta, emxDynArray_real_T* B) {
  if (block.count == kWeightBlockRows) writeWeightBlock(block, Xbeta, B);
  if (block.count == 0) block.first = period;
  const int32_T length = block.periods + 1;
  const int32_T kept = std::min(nonzero, length);
  std::copy_n(weights, kept, block.rows->data + length * block.count);
  block.nonzero[block.count++] = kept;
}

void writeWeightBlock(WeightBlock& block, emxDynArray_real_T* Xbeta, emxDynArray_real_T* B) {
  const int32_T T = block.periods;
  const int32_T length = T + 1;
  // Per row, the last column of Xbeta and of B whose weight may be nonzero.
  int32_T lastX[kWeightBlockRows];
  int32_T lastB[kWeightBlockRows];
  int32_T firstColumn = T + 1;
  int32_T lastColumn = 0;
  for (int32_T r = 0; r < block.count; ++r) {
    const int32_T i = block.first + r;
    lastX[r] = std::min(i, block.nonzero[r] + i - T - 1);
    lastB[r] = std::min(T, i + block.nonzero[r] - 1);
    firstColumn = std::min(firstColumn, lastX[r] >= 1 ? 1 : i + 1);
    lastColumn = std::max({lastColumn, lastX[r], lastB[r]});
  }
  // Row by row within a band of columns: each row's stretch is a plain
  // loop, and the band's lines and pages stay at hand for the next row.
  const real_T* rows = block.rows->data;
  for (int32_T band = firstColumn; band <= lastColumn; band += kColumnBand) {
    const int32_T bandEnd = std::min(lastColumn, band + kColumnBand - 1);
    for (int32_T r = 0; r < block.count; ++r) {
      const int32_T i = block.first + r;
      const real_T* w = rows + length * r;
      real_T* xRow = Xbeta->data + (i - 1);
      real_T* bRow = B->data + (i - 1);
      for (int32_T c = band; c <= std::min(bandEnd, lastX[r]); ++c) {
        xRow[int64_t(T) * (c - 1)] = w[T - i + c];
      }
      for (int32_T c = std::max(band, i + 1); c <= std::min(bandEnd, lastB[r]); ++c) {
        bRow[int64_t(T) * (c - 1)] = w[c - i];
      }
    }
  }
  block.count = 0;
}
