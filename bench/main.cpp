// The kernel benchmarks of `make bench`: runs every registered benchmark
// (each several times, interleaved at random, so that drift touches the
// subject and its anchor alike), then prints the ratio of each comparison
// and the peak-memory figure (unless --memory=false), and writes them as
// Markdown when asked to with --markdown=<file>.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "comparison.h"
#include "peak_memory.h"
#include "report.h"
#include "tick_rate.h"

namespace {

// Keeps the median real time of every benchmark, in seconds, and prints
// one progress line per benchmark instead of Google Benchmark's table.
class MedianCollector : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        std::fprintf(stderr, "  %s failed: %s\n", run.run_name.function_name.c_str(),
                     run.error_message.c_str());
        failed_ = true;
        continue;
      }
      // A single repetition reports only its run; several report their median.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      const std::string& name = run.run_name.function_name;
      if (!median && fromMedian_.count(name) != 0) continue;
      if (median) fromMedian_.insert(name);
      medians_[name] =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      std::fprintf(stderr, "  measured %s\n", name.c_str());
    }
  }

  const std::map<std::string, double>& medians() const { return medians_; }
  bool failed() const { return failed_; }

 private:
  std::map<std::string, double> medians_;
  std::set<std::string> fromMedian_;
  bool failed_ = false;
};

std::string formatSeconds(double seconds) {
  char text[32];
  if (seconds >= 1.0) {
    std::snprintf(text, sizeof text, "%.2f s", seconds);
  } else if (seconds >= 1e-3) {
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
  } else {
    std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
  }
  return text;
}

// "; 1.23 flops per cycle, this project's 1.05": both sides' rates in
// time-stamp-counter cycles.
std::string flopsPerCycle(double flops, double subjectSeconds, double anchorSeconds,
                          double ticksPerSecond) {
  char text[96];
  std::snprintf(text, sizeof text, "; %.2f flops per cycle, this project's %.2f",
                flops / (anchorSeconds * ticksPerSecond), flops / (subjectSeconds * ticksPerSecond));
  return text;
}

// Takes this program's own flag "--<name>=<value>" out of the arguments;
// returns its value, or `absent` when it is not given.
std::string takeFlag(int& argc, char** argv, const char* name, const char* absent) {
  const std::string prefix = std::string("--") + name + "=";
  std::string value = absent;
  int kept = 0;
  for (int k = 0; k < argc; ++k) {
    if (std::strncmp(argv[k], prefix.c_str(), prefix.size()) == 0) {
      value = argv[k] + prefix.size();
    } else {
      argv[kept++] = argv[k];
    }
  }
  argc = kept;
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string markdownPath = takeFlag(argc, argv, "markdown", "");
  const bool measureMemory = takeFlag(argc, argv, "memory", "true") != "false";
  // Defaults first, so that flags given on the command line override them.
  std::vector<char*> arguments = {argv[0]};
  char repetitions[] = "--benchmark_repetitions=5";
  char interleaving[] = "--benchmark_enable_random_interleaving=true";
  char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
  char minimumTime[] = "--benchmark_min_time=0.2";
  arguments.insert(arguments.end(), {repetitions, interleaving, aggregatesOnly, minimumTime});
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  int count = int(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;

  // Measured first, while the process holds nothing else of size.
  const std::vector<ReportRow> memoryRows =
      measureMemory ? measurePeakMemory() : std::vector<ReportRow>{};
  MedianCollector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();

  std::vector<ReportRow> rows;
  const double ticksPerSecond = ticksPerNanosecond() * 1e9;
  for (const Comparison& c : comparisons()) {
    const auto subject = collector.medians().find(c.subject);
    const auto anchor = collector.medians().find(c.anchor);
    if (subject == collector.medians().end() || anchor == collector.medians().end()) continue;
    std::string figure = formatSeconds(anchor->second);
    if (c.flops > 0) figure += flopsPerCycle(c.flops, subject->second, anchor->second, ticksPerSecond);
    rows.push_back({c.section, c.inputs, c.anchorLabel, figure, subject->second / anchor->second,
                    c.target});
  }
  rows.insert(rows.end(), memoryRows.begin(), memoryRows.end());
  printReport(rows);
  if (!markdownPath.empty() && !writeMarkdown(rows, markdownPath)) {
    std::fprintf(stderr, "cannot write %s\n", markdownPath.c_str());
    return 1;
  }
  return collector.failed() ? 1 : 0;
}
