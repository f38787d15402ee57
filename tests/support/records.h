// Dynamic-array records for native kernel calls in tests: inputs borrow a
// vector's storage, outputs are created empty and released at scope end.
#pragma once

#include <vector>

#include "runtime/dyn_array.h"

namespace testing_support {

// A borrowed 1-D (column) or 2-D record over `values`, as the gateway makes.
class InputRecord {
 public:
  static InputRecord column(std::vector<double> values) {
    const int32_T count = int32_T(values.size());
    return InputRecord(std::move(values), {count});
  }
  // `values` column-major, rows x columns.
  static InputRecord matrix(std::vector<double> values, int32_T rows, int32_T columns) {
    return InputRecord(std::move(values), {rows, columns});
  }

  InputRecord(std::vector<double> values, std::vector<int32_T> extents)
      : values_(std::move(values)), extents_(std::move(extents)) {
    record_.data = values_.empty() ? nullptr : values_.data();
    record_.size = extents_.data();
    record_.numDims = int32_T(extents_.size());
    record_.capacity = int32_T(values_.size());
    record_.ownsData = false;
  }
  InputRecord(InputRecord&& other) noexcept
      : values_(std::move(other.values_)), extents_(std::move(other.extents_)),
        record_(other.record_) {
    record_.size = extents_.data();
    record_.data = values_.empty() ? nullptr : values_.data();
  }

  const emxDynArray_real_T* get() const { return &record_; }
  emxDynArray_real_T* mutableRecord() { return &record_; }

 private:
  std::vector<double> values_;
  std::vector<int32_T> extents_;
  emxDynArray_real_T record_{};
};

// An output record created like the gateway's, unregistered.
class OutputRecord {
 public:
  explicit OutputRecord(int32_T dimensions = 2) {
    CallFrame root{nullptr, nullptr, nullptr};
    static const ErrorSiteInfo site = {1, 1, "test", ""};
    emxInit_real_T(&root, &record_, dimensions, &site, false);
  }
  ~OutputRecord() { emxFree_real_T(&record_); }
  OutputRecord(const OutputRecord&) = delete;
  OutputRecord& operator=(const OutputRecord&) = delete;

  emxDynArray_real_T* get() { return record_; }
  int32_T rows() const { return record_->size[0]; }
  int32_T columns() const { return record_->numDims > 1 ? record_->size[1] : 1; }
  double at(int32_T row, int32_T column) const {  // 1-based
    return record_->data[(row - 1) + record_->size[0] * (column - 1)];
  }
  // Column-major values.
  std::vector<double> values() const {
    int32_T count = numel(record_);
    return std::vector<double>(record_->data, record_->data + count);
  }

 private:
  emxDynArray_real_T* record_ = nullptr;
};

}  // namespace testing_support
