/*
 * Collects memory and processor figures of the running process from Linux's /proc, sysconf and
 * getrusage.
 */
#include "core/process_figures.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace tormelix {
namespace {

// A "VmRSS:   1234 kB" line of /proc/self/status, in bytes.
double statusBytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // stod skips the blanks and stops at the unit, so "1234 kB" gives 1234 * 1024 = 1263616. The
    // colon keeps a longer key with the same beginning from matching.
    if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) * 1024;
  }
  return 0;
}

}  // namespace

ProcessFigures GetProcessFigures() {
  ProcessFigures figures{.residentBytes = statusBytes("VmRSS"), .peakResidentBytes = statusBytes("VmHWM")};
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  // sysconf answers -1 on failure, hence the test; multiplying as doubles avoids overflowing a
  // long.
  if (pages > 0 && pageSize > 0) figures.physicalBytes = static_cast<double>(pages) * static_cast<double>(pageSize);
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) == 0) {
    // User and system time together, with the microseconds turned into seconds.
    const double used = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < 22 && stat >> field; ++i) {
    }
    std::ifstream uptime("/proc/uptime");
    double up = 0;
    uptime >> up;
    const double started = field.empty() ? 0 : std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    // Counts all threads, so it can pass 1: 30 processor seconds in 20 seconds of life give 1.5.
    // The test also prevents a division by zero.
    if (up > started) figures.cpuUse = used / (up - started);
  }
  return figures;
}

}  // namespace tormelix
