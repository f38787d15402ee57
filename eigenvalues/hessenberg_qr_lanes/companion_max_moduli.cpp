// companionMaxModuli: the path's routine; the work all paths need.
#include "eigenvalues/hessenberg_qr_lanes/companion_max_moduli.h"

#include "eigenvalues/hessenberg_qr/companion_eigenvalues.h"
#include "eigenvalues/hessenberg_qr_lanes/lane_layout.h"
#include "eigenvalues/hessenberg_qr_lanes/lane_paths.h"
#include "eigenvalues/hessenberg_qr_lanes/period_results.h"

namespace {

bool runsInLanes(int32_T n, int32_T p) {
  return static_cast<int64_t>(n) * p <= kLargestLaneOrder;
}

}  // namespace

int64_t companionLanesWorkLength(int32_T n, int32_T p) {
  constexpr int64_t kWidest = 8;
  const int64_t order = static_cast<int64_t>(n) * p;
  // The lanes' and the staged periods' matrices and eigenvalues, the
  // balancing's and the reduction's vector, and room to align them.
  const int64_t lanes = runsInLanes(n, p)
                            ? kWidest * (2 * order * order + 5 * order) + kLineBytes / sizeof(real_T)
                            : 0;
  return lanes + companionWorkLength(n, p) + 2 * order;
}

PeriodRunEnd companionMaxModuli(LanePath path, const PeriodRun& run, real_T* work,
                                LaneCounts* counts) {
  if (!runsInLanes(run.n, run.p)) path = LanePath::kScalar;
  switch (path) {
    case LanePath::kAvx2:
      return maxModuliInFourLanes(run, work, counts);
    case LanePath::kAvx512:
      return maxModuliInEightLanes(run, work, counts);
    case LanePath::kEightOnAvx2:
      return maxModuliInEightLanesOnAvx2(run, work, counts);
    case LanePath::kScalar:
      break;
  }
  return maxModuliOnePeriodAtATime(run, work);
}
