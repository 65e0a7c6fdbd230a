#include "server/log_limit.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <utility>

namespace tormelix::server {
namespace {

constexpr double kLinesASecond = 5;
constexpr double kBurst = 5;

}  // namespace

LogLine LimitRate(LogLine log, std::function<double()> seconds) {
  struct State {
    std::mutex mutex;
    double allowance = kBurst;
    double last = 0;
    int heldBack = 0;
  };
  auto state = std::make_shared<State>();
  state->last = seconds();
  return [log = std::move(log), seconds = std::move(seconds), state](std::string_view line) {
    const std::scoped_lock lock(state->mutex);
    const double now = seconds();
    state->allowance = std::min(kBurst, state->allowance + (now - state->last) * kLinesASecond);
    state->last = now;
    if (state->allowance < 1) {
      ++state->heldBack;
      return;
    }
    state->allowance -= 1;
    if (const int heldBack = std::exchange(state->heldBack, 0)) {
      log(fmt::format("{} lines were left out of the log, too many came at once", heldBack));
    }
    log(line);
  };
}

LogLine LimitRate(LogLine log) {
  return LimitRate(std::move(log), [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  });
}

}  // namespace tormelix::server
