/*
 * Prints benchmark rows as a console table and as Markdown, grouped by section. Both writers take
 * the section order from one helper and rescan all rows for each section, so rows of a section
 * need not be adjacent.
 */
#include "report.h"

#include <cstdio>
#include <fstream>

namespace {

std::vector<std::string> sectionsInOrder(const std::vector<ReportRow>& rows) {
  std::vector<std::string> sections;
  for (const ReportRow& row : rows) {
    bool seen = false;
    for (const std::string& s : sections) seen = seen || s == row.section;
    // First appearance fixes a section's place in the report.
    if (!seen) sections.push_back(row.section);
  }
  return sections;
}

std::string formatRatio(double ratio) {
  char text[32];
  // About three significant digits: 1.234 gives 1.23 and 12.34 gives 12.3.
  std::snprintf(text, sizeof text, ratio < 10.0 ? "%.2f" : "%.1f", ratio);
  return text;
}

}  // namespace

std::string verdict(const ReportRow& row) {
  if (row.target <= 0.0) return "no target";
  char text[64];
  // The test uses the unrounded ratio: 1.203 against a target of 1.2 is shown as 1.20 but counts
  // as NOT met.
  std::snprintf(text, sizeof text, "<= %s: %s", formatRatio(row.target).c_str(),
                row.ratio <= row.target ? "met" : "NOT met");
  return text;
}

void printReport(const std::vector<ReportRow>& rows) {
  for (const std::string& section : sectionsInOrder(rows)) {
    std::printf("\n%s\n", section.c_str());
    for (const ReportRow& row : rows) {
      if (row.section != section) continue;
      std::printf("  %-34s %8s   vs %-34s %12s   target %s\n", row.inputs.c_str(),
                  formatRatio(row.ratio).c_str(), row.anchorLabel.c_str(),
                  row.anchorFigure.c_str(), verdict(row).c_str());
    }
  }
}

bool writeMarkdown(const std::vector<ReportRow>& rows, const std::string& path) {
  std::ofstream out(path);
  for (const std::string& section : sectionsInOrder(rows)) {
    out << "\n**" << section << "**\n\n"
        << "| inputs | ratio | anchor | anchor figure | target |\n"
        << "|---|---|---|---|---|\n";
    for (const ReportRow& row : rows) {
      if (row.section != section) continue;
      out << "| " << row.inputs << " | " << formatRatio(row.ratio) << " | " << row.anchorLabel
          << " | " << row.anchorFigure << " | " << verdict(row) << " |\n";
    }
  }
  // False if the file could not be opened, since the failed state persists.
  return bool(out);
}
