// selectedLanePath, lanePathFor, cpuRuns: which lanes this process runs.
//
// The CPU is asked at run time, never the build machine: the same module
// file serves every x86-64 machine. __builtin_cpu_supports also checks that
// the operating system saves the wider registers.
#include <cstdlib>
#include <cstring>

#include "lanes/lane_path.h"

namespace {

bool cpuHasAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

bool cpuHasAvx512() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f");
}

LanePath widest(bool hasAvx2, bool hasAvx512) {
  if (hasAvx512) return LanePath::kAvx512;
  return hasAvx2 ? LanePath::kAvx2 : LanePath::kScalar;
}

}  // namespace

LanePath lanePathFor(const char* setting, bool hasAvx2, bool hasAvx512, bool* fallback) {
  *fallback = false;
  if (setting == nullptr || *setting == '\0') return widest(hasAvx2, hasAvx512);
  if (std::strcmp(setting, "scalar") == 0) return LanePath::kScalar;
  if (std::strcmp(setting, "avx2") == 0 && hasAvx2) return LanePath::kAvx2;
  if (std::strcmp(setting, "avx512") == 0) {
    if (hasAvx512) return LanePath::kAvx512;
    if (hasAvx2) {
      *fallback = true;
      return LanePath::kEightOnAvx2;
    }
  }
  *fallback = true;
  return widest(hasAvx2, hasAvx512);
}

LanePath selectedLanePath(bool* fallback) {
  static bool fellBack = false;
  static const LanePath chosen =
      lanePathFor(std::getenv("TVLAG_SIMD"), cpuHasAvx2(), cpuHasAvx512(), &fellBack);
  *fallback = fellBack;
  return chosen;
}

bool cpuRuns(LanePath path) {
  switch (path) {
    case LanePath::kAvx2:
    case LanePath::kEightOnAvx2:
      return cpuHasAvx2();
    case LanePath::kAvx512:
      return cpuHasAvx512();
    case LanePath::kScalar:
      break;
  }
  return true;
}
