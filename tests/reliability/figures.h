// Figures for the reliability report. When the environment variable
// TVP_FIGURES names a file, each figure is appended to it as one line
// "<module> <figure> <count>"; otherwise figures are dropped.
#pragma once

#include <string>

namespace reliability {

void recordFigure(const std::string& module, const std::string& figure, long count);

}  // namespace reliability
