// The instantiations of maxModuliInLanes, one per translation unit and
// instruction set; companionMaxModuli calls the one the path names.
#pragma once

#include "eigenvalues/hessenberg_qr_lanes/companion_max_moduli.h"

PeriodRunEnd maxModuliInFourLanes(const PeriodRun& run, real_T* work, LaneCounts* counts);
PeriodRunEnd maxModuliInEightLanes(const PeriodRun& run, real_T* work, LaneCounts* counts);
PeriodRunEnd maxModuliInEightLanesOnAvx2(const PeriodRun& run, real_T* work, LaneCounts* counts);
