/*
 * Measures how far one tilmar call raises the process's peak resident memory, as a ratio to the
 * bytes of its two outputs. Inputs and output records are made first, then the peak is reset, the
 * resident size read as baseline, the kernel run and the peak read. In another order, earlier
 * allocations could count as growth.
 */
#include "peak_memory.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "coefficients/tilmar.h"
#include "fixtures.h"
#include "fixtures/records.h"

namespace {

constexpr int kPeriods = 4000;
constexpr int kOrder = 2;

// The kernel's "VmRSS" or "VmHWM" line of /proc/self/status, in bytes.
long long statusBytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(status, line)) {
    // The value is in kB: stoll skips the blanks before the number and stops at the unit, and 1024
    // gives bytes.
    if (line.compare(0, prefix.size(), prefix) == 0) return std::stoll(line.substr(prefix.size())) * 1024;
  }
  return -1;
}

// Makes the peak (VmHWM) start again from the current resident size.
bool resetPeak() {
  // Writing 5 here resets the peak; the flush makes a refused write show in the stream state
  // returned below.
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return bool(clear);
}

ReportRow measure(bool converging) {
  const std::vector<double> coefficients = bench::lagCoefficients(kPeriods, kOrder, converging);
  testing_support::InputRecord phivec = testing_support::InputRecord::column(coefficients);
  testing_support::OutputRecord Xbeta;
  testing_support::OutputRecord B;
  const CallFrame root{nullptr, nullptr, nullptr};

  // Two square matrices of doubles: 2 * 4000 * 4000 * 8 bytes, printed as 256 MB.
  const double outputBytes = 2.0 * kPeriods * double(kPeriods) * sizeof(double);
  char figure[96];
  std::snprintf(figure, sizeof figure, "%.0f MB", outputBytes / 1e6);
  ReportRow row = {"Memory: peak resident growth of a tilmar call, standalone host",
                   std::string("T = 4000, s = 2, ") + (converging ? "converging" : "not converging"),
                   "size of both outputs", figure, 0.0, 1.1};
  if (!resetPeak()) {
    row.anchorFigure += " (peak not measurable here)";
    return row;
  }
  const long long before = statusBytes("VmRSS");
  tilmar(&root, phivec.get(), kOrder, Xbeta.get(), B.get());
  const long long peak = statusBytes("VmHWM");
  row.ratio = double(peak - before) / outputBytes;
  std::snprintf(figure, sizeof figure, "%.0f MB (the peak grew by %.0f MB)", outputBytes / 1e6,
                double(peak - before) / 1e6);
  row.anchorFigure = figure;
  return row;
}

}  // namespace

std::vector<ReportRow> measurePeakMemory() { return {measure(true), measure(false)}; }
