/*
 * Measures the calling thread's processor time with a POSIX clock, and the process's memory by
 * scanning the kernel's status text for a label.
 */
#include "drive/process_usage.h"

#include <ctime>
#include <fstream>
#include <string>

#include "base/error.h"

namespace tormelix::drive {
namespace {

// The field needs its colon, as whole words are compared; a reported 204800 kB comes back as 200.
double statusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != field) continue;
  double kilobytes = 0;
  Assert(!(status >> kilobytes).fail(), "the kernel does not report " + field);
  return kilobytes / 1024;
}

}  // namespace

double ProcessorSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double ResidentMegabytes() { return statusMegabytes("VmRSS:"); }
double PeakResidentMegabytes() { return statusMegabytes("VmHWM:"); }

}  // namespace tormelix::drive
