// Fuzz input read as a stream of decisions. Past the end every read yields
// zeros, so every byte string, the empty one included, decodes to a call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fuzzing {

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  uint8_t byte() { return offset_ < size_ ? data_[offset_++] : 0; }

  // A 16-bit count from two bytes.
  unsigned word() { return unsigned(byte()) | unsigned(byte()) << 8; }

  // Any double, NaN payloads and subnormals included.
  double rawDouble() {
    uint8_t bytes[sizeof(double)];
    for (uint8_t& b : bytes) b = byte();
    double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t offset_ = 0;
};

}  // namespace fuzzing
