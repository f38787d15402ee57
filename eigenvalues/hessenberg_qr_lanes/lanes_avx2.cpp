// The 4-lane path, compiled for AVX2 (and run only where the CPU has it).
#include "eigenvalues/hessenberg_qr_lanes/lane_paths.h"
#include "eigenvalues/hessenberg_qr_lanes/max_moduli_in_lanes.h"

namespace {
struct Isa {};
}  // namespace

PeriodRunEnd maxModuliInFourLanes(const PeriodRun& run, real_T* work, LaneCounts* counts) {
  return maxModuliInLanes<4, Isa>(run, work, counts);
}
