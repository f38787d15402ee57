// propagateDatesInLanes: the lane path's batches of dates, with the work on
// the stack: the interleaved coefficients and the last p + 1 response
// blocks of a batch, which fit for the models these modules serve
// (n^2 (2p + 1) doubles a lane, batches of up to 16 lanes; n = 3, p = 2
// needs 727 with 16).
#include "lanes/lane_path.h"
#include "tvvar/response_lanes/response_lane_paths.h"

namespace {

constexpr int64_t kCapacity = 8192;

}  // namespace

int32_T propagateDatesInLanes(const CallFrame* frame, const DatedResponses& dates, real_T* Phi) {
  real_T work[kCapacity];
  bool fallback = false;
  switch (selectedLanePath(&fallback)) {
    case LanePath::kAvx2:
      return propagateDatesInFourLanes(frame, dates, Phi, work, kCapacity);
    case LanePath::kAvx512:
      return propagateDatesInEightLanes(frame, dates, Phi, work, kCapacity);
    case LanePath::kEightOnAvx2:
      return propagateDatesInEightOnAvx2Lanes(frame, dates, Phi, work, kCapacity);
    case LanePath::kScalar:
      break;
  }
  return 0;
}
