// The 8-lane path, compiled for AVX-512 (and run only where the CPU has it).
#include "eigenvalues/hessenberg_qr_lanes/lane_paths.h"
#include "eigenvalues/hessenberg_qr_lanes/max_moduli_in_lanes.h"

namespace {
struct Isa {};
}  // namespace

PeriodRunEnd maxModuliInEightLanes(const PeriodRun& run, real_T* work, LaneCounts* counts) {
  return maxModuliInLanes<8, Isa>(run, work, counts);
}
