// The decision that a result block reads as zero, run under the C
// library's allocator, with a perturbation byte, and with an allocator
// preloaded in front of it (TVP_MALLOC names which; see CMakeLists.txt).
#include "runtime/hosts/fresh_mapping.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Above the largest threshold the C library ever raises its mapping
// threshold to, so always a mapping of its own there.
constexpr size_t kLarge = size_t(64) << 20;

std::string allocator() {
  const char* name = std::getenv("TVP_MALLOC");
  return name == nullptr ? "" : name;
}

struct Block {
  void* storage;
  explicit Block(size_t bytes) : storage(std::malloc(bytes)) {}
  ~Block() { std::free(storage); }
  char* bytes() const { return static_cast<char*>(storage); }
};

// The two words of a mapped block's header at the start of `block`.
void writeMappedHeader(char* block, size_t bytes) {
  const size_t header[2] = {0, ((bytes + 2 * 4096) & ~size_t(4095)) | 0x2};
  std::memcpy(block, header, sizeof header);
}

TEST(FreshMapping, OnlyAnUntouchedMappedBlockOfTheCLibraryReadsAsZero) {
  const std::string name = allocator();
  ASSERT_TRUE(name == "glibc" || name == "perturbed" || name == "preloaded") << name;
  const bool plainCLibrary = name == "glibc";
  struct Case {
    const char* what;
    size_t bytes;
    void (*touch)(char* block, size_t bytes);
    size_t offset;
    bool zeroUnderTheCLibrary;
  };
  const std::vector<Case> cases = {
      {"a large block", kLarge, nullptr, 0, true},
      {"its first word written", kLarge, [](char* b, size_t) { b[0] = 1; }, 0, false},
      {"its last word written", kLarge, [](char* b, size_t n) { b[n - 1] = 1; }, 0, false},
      // A host that put a header of its own before malloc's block, one
      // that looks like a mapped block's.
      {"16 bytes into it", kLarge, writeMappedHeader, 16, false},
      {"a small block", 64, nullptr, 0, false},
  };
  for (const Case& c : cases) {
    Block block(c.bytes);
    ASSERT_NE(nullptr, block.storage) << c.what;
    if (c.touch != nullptr) c.touch(block.bytes(), c.bytes);
    const bool expected = plainCLibrary && c.zeroUnderTheCLibrary;
    EXPECT_EQ(expected, readsAsFreshMapping(block.bytes() + c.offset, c.bytes - c.offset))
        << c.what << " under " << name;
    if (expected) {
      // What the decision promises, checked where it costs no more than
      // a page: the block's first and last pages read as zero.
      const std::vector<char> zeros(4096, 0);
      EXPECT_EQ(0, std::memcmp(block.bytes(), zeros.data(), zeros.size())) << c.what;
      EXPECT_EQ(0, std::memcmp(block.bytes() + c.bytes - zeros.size(), zeros.data(), zeros.size()))
          << c.what;
    }
  }
  EXPECT_FALSE(readsAsFreshMapping(nullptr, kLarge));
}

}  // namespace
