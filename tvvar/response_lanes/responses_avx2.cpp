// The 4-lane path, compiled for AVX2 (and run only where the CPU has it).
#include "tvvar/response_lanes/dated_responses_in_lanes.h"
#include "tvvar/response_lanes/response_lane_paths.h"

namespace {
struct Isa {};
}  // namespace

int32_T propagateDatesInFourLanes(const CallFrame* frame, const DatedResponses& dates, real_T* Phi,
                                  real_T* work, int64_t capacity) {
  return response_lanes::propagateBatches<4, Isa>(frame, dates, Phi, work, capacity);
}
