// Loading and unloading a module again and again, as `clear mex` and a
// call after it do, leaves no memory of the module behind: a module that
// carries its own C++ library releases that library's exception pool
// (72,704 bytes) as it unloads. What the dynamic loader keeps of each
// cycle (a few hundred bytes, as for any shared library) stays below the
// bound; the pool alone would pass it at once.
#include <gtest/gtest.h>

#include <malloc.h>

#include "support/module_harness.h"

namespace {

TEST(ModuleUnload, LoadingAndUnloadingLeavesNoExceptionPoolBehind) {
  const std::string path = testing_support::modulePath("vendrik");
  { mexhost::ModuleFile first(path); }  // the loader's one-time books
  constexpr int kCycles = 10;
  const size_t before = mallinfo2().uordblks;
  for (int k = 0; k < kCycles; ++k) mexhost::ModuleFile module(path);
  const size_t after = mallinfo2().uordblks;
  EXPECT_LT(after > before ? (after - before) / kCycles : 0, size_t(4096));
}

}  // namespace
