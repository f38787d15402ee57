// companionMaxModuli: the path's routine; the work all paths need.
#include "eigenvalues/hessenberg_qr_lanes/companion_max_moduli.h"

#include "eigenvalues/hessenberg_qr/companion_eigenvalues.h"
#include "eigenvalues/hessenberg_qr_lanes/lane_paths.h"
#include "eigenvalues/hessenberg_qr_lanes/period_results.h"

namespace {

// The lanes hold W interleaved matrices of order N: they pay off for the
// small orders of a VAR's companion matrix, and beyond this order the
// periods run one at a time, so that the work stays one matrix's (a period
// of order 20000 would otherwise need W times 3.2 GB).
constexpr int64_t kLargestLaneOrder = 64;

bool runsInLanes(int32_T n, int32_T p) {
  return static_cast<int64_t>(n) * p <= kLargestLaneOrder;
}

}  // namespace

int64_t companionLanesWorkLength(int32_T n, int32_T p) {
  constexpr int64_t kWidest = 8;
  const int64_t order = static_cast<int64_t>(n) * p;
  const int64_t lanes = runsInLanes(n, p) ? kWidest * (order * order + 2 * order) : 0;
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
