/*
 * Writes log lines to standard error and reads a monotonic clock, whose seconds matter only as
 * differences.
 */
#include "server/options.h"

#include <fmt/format.h>

#include <chrono>

namespace tormelix::server {

void LogToStandardError(std::string_view line) { fmt::print(stderr, "server: {}\n", line); }

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace tormelix::server
