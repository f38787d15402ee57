// Complex dynamic-array records for native calls of the eigenvalue
// routines in tests: a borrowed square matrix and an owned result column;
// and the check that computed eigenvalues hold the expected ones.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "fixtures/records.h"
#include "runtime/storage/dyn_array.h"

namespace testing_support {

// A borrowed N x N complex record over `values` (column-major).
class ComplexMatrix {
 public:
  ComplexMatrix(std::vector<creal_T> values, int32_T n) : values_(std::move(values)) {
    extents_[0] = n;
    extents_[1] = n;
    record_.data = values_.data();
    record_.size = extents_;
    record_.capacity = int32_T(values_.size());
    record_.numDims = 2;
    record_.ownsData = false;
  }
  ComplexMatrix(const ComplexMatrix&) = delete;
  ComplexMatrix& operator=(const ComplexMatrix&) = delete;

  emxDynArray_creal_T* get() { return &record_; }
  creal_T at(int32_T i, int32_T j) const { return values_[(i - 1) + extents_[0] * (j - 1)]; }

 private:
  std::vector<creal_T> values_;
  int32_T extents_[2] = {0, 0};
  emxDynArray_creal_T record_{};
};

// A complex result record, a column unless `dimensions` says otherwise.
class ComplexResult : public CreatedRecord<emxDynArray_creal_T, creal_T> {
 public:
  explicit ComplexResult(int32_T dimensions = 1) : CreatedRecord(dimensions) {}
};

// Every value of `expected` lies within `tolerance` of a value of `computed`.
template <typename Expected>
void expectEachFound(const Expected& expected, const std::vector<creal_T>& computed,
                     double tolerance) {
  for (const std::complex<double>& z : expected) {
    double nearest = HUGE_VAL;
    for (const creal_T& x : computed) {
      nearest = std::fmin(nearest, std::abs(z - std::complex<double>(x.re, x.im)));
    }
    EXPECT_LT(nearest, tolerance) << z;
  }
}

}  // namespace testing_support
