// The 8-lane path compiled for AVX2: each 8-lane operation becomes two
// 4-lane ones, the same IEEE operations. It runs the 8-lane logic where
// AVX-512 is missing, so that logic is tested bit for bit on every AVX2
// machine, and serves a forced avx512 setting there.
#include "eigenvalues/hessenberg_qr_lanes/lane_paths.h"
#include "eigenvalues/hessenberg_qr_lanes/max_moduli_in_lanes.h"

namespace {
struct Isa {};
}  // namespace

PeriodRunEnd maxModuliInEightLanesOnAvx2(const PeriodRun& run, real_T* work,
                                         LaneCounts* counts) {
  return maxModuliInLanes<8, Isa>(run, work, counts);
}
