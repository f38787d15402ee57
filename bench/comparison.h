// The ratios `make bench` reports. Each comparison names one benchmark of
// this project's code and the anchor it is measured against; the ratio is
// the subject's time over the anchor's, both from the same run.
#pragma once

#include <string>
#include <vector>

struct Comparison {
  std::string section;      // heading of its table: the module and what it is measured against
  std::string inputs;       // what both sides were given, e.g. "p = 2, T = 1000"
  std::string subject;      // benchmark name of this project's code
  std::string anchor;       // benchmark name of the anchor
  std::string anchorLabel;  // what the anchor is, in a few words
  double target;            // largest ratio that meets the target; 0 when none is set
  double flops = 0;         // floating-point operations of one run of either side, when
                            // the row reports flops per cycle; 0 when it does not
};

// Registers a comparison; the benchmark files call it while registering
// their benchmarks.
void addComparison(Comparison comparison);
const std::vector<Comparison>& comparisons();
