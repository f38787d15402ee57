// Peak resident memory of a large tilmar call against the size of its
// outputs, measured in this process through the standalone host, which
// hands the outputs over without a copy of its own.
#pragma once

#include <vector>

#include "report.h"

// One row per kind of coefficients (converging early, never converging).
std::vector<ReportRow> measurePeakMemory();
