// The kernel's memory reports as a test stages them, for the standalone
// host to hand a module's memory check (mexhostSetMemoryReports): a
// directory with a /proc of its own (meminfo with the given MemAvailable,
// the process's real statm, the given self/cgroup) and a control-group
// file system with the given files. POSIX only.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "mexhost.h"

namespace testing_support {

struct MemoryReports {
  unsigned long long available;  // MemAvailable, in bytes
  std::string cgroupLine;        // the contents of self/cgroup
  // Files below the control-group file system, (path, contents).
  std::vector<std::pair<std::string, std::string>> files;
};

// Stages `reports` and hands them to the host until destruction, when the
// directory goes and the host reads the system's own again.
class StagedMemoryReports {
 public:
  explicit StagedMemoryReports(const MemoryReports& reports) {
    char pattern[] = "/tmp/memory_reports_XXXXXX";
    if (mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    proc_ = root_ + "/proc";
    cgroup_ = root_ + "/cgroup";
    write(proc_ + "/meminfo", "MemTotal:       24000000 kB\nMemAvailable:   " +
                                  std::to_string(reports.available / 1024) + " kB\n");
    std::ifstream statm("/proc/self/statm");
    write(proc_ + "/self/statm", std::string(std::istreambuf_iterator<char>(statm), {}));
    write(proc_ + "/self/cgroup", reports.cgroupLine);
    for (const auto& [path, contents] : reports.files) write(cgroup_ + "/" + path, contents);
    mexhostSetMemoryReports(proc_.c_str(), cgroup_.c_str());
  }
  ~StagedMemoryReports() {
    mexhostSetMemoryReports(nullptr, nullptr);
    std::system(("rm -rf " + root_).c_str());
  }
  StagedMemoryReports(const StagedMemoryReports&) = delete;
  StagedMemoryReports& operator=(const StagedMemoryReports&) = delete;

 private:
  // Writes `text` to `path`, creating the directories on the way.
  void write(const std::string& path, const std::string& text) {
    for (size_t slash = path.find('/', root_.size() + 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
      mkdir(path.substr(0, slash).c_str(), 0700);
    }
    std::ofstream(path) << text;
  }
  std::string root_, proc_, cgroup_;
};

}  // namespace testing_support
