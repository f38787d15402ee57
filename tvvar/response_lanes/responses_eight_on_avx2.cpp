// The 8-lane path compiled for AVX2, for the 8-lane logic where AVX-512 is
// missing (each 8-lane operation becomes two 4-lane ones, the same IEEE
// operations).
#include "tvvar/response_lanes/dated_responses_in_lanes.h"
#include "tvvar/response_lanes/response_lane_paths.h"

namespace {
struct Isa {};
}  // namespace

int32_T propagateDatesInEightOnAvx2Lanes(const CallFrame* frame, const DatedResponses& dates,
                                         real_T* Phi, real_T* work, int64_t capacity) {
  return response_lanes::propagateBatches<8, Isa>(frame, dates, Phi, work, capacity);
}
