// One line of the ratio tables: printed by the benchmark run and written
// as Markdown for docs/performance.md.
#pragma once

#include <string>
#include <vector>

struct ReportRow {
  std::string section;       // the table it belongs to
  std::string inputs;        // what both sides were given
  std::string anchorLabel;   // what the ratio's denominator is
  std::string anchorFigure;  // the denominator's absolute figure, e.g. "3.1 ms"
  double ratio;              // this project's figure over the anchor's
  double target;             // largest ratio that meets the target; 0 when none is set
};

// "0.42 (target <= 0.5: met)" and the like.
std::string verdict(const ReportRow& row);

// Rows of one section stay together, in the order they first appear.
void printReport(const std::vector<ReportRow>& rows);
bool writeMarkdown(const std::vector<ReportRow>& rows, const std::string& path);
