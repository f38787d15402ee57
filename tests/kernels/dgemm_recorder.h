// Records the BLAS products the code under test asks for. The test program
// defines the dgemm its kernels call (one file per platform, as the call
// reaches the BLAS differently): each call is recorded while a
// DgemmRecorder is alive and forwarded unchanged to the BLAS, so other
// tests see the BLAS itself.
#pragma once

#include <cstdint>
#include <vector>

namespace testing_support {

struct DgemmCall {
  char transa, transb;
  int64_t m, n, k, lda, ldb, ldc;
  double alpha, beta;
};

// The calls seen while a DgemmRecorder is alive; null otherwise.
inline std::vector<DgemmCall>* recordedDgemmCalls = nullptr;

class DgemmRecorder {
 public:
  DgemmRecorder() { recordedDgemmCalls = &calls_; }
  ~DgemmRecorder() { recordedDgemmCalls = nullptr; }
  DgemmRecorder(const DgemmRecorder&) = delete;
  DgemmRecorder& operator=(const DgemmRecorder&) = delete;
  const std::vector<DgemmCall>& calls() const { return calls_; }

 private:
  std::vector<DgemmCall> calls_;
};

inline void recordDgemmCall(const DgemmCall& call) {
  if (recordedDgemmCalls != nullptr) recordedDgemmCalls->push_back(call);
}

}  // namespace testing_support
