#include "server/log_limit.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace tormelix::server {
namespace {

constexpr double kLinesASecond = 5;
constexpr double kBurst = 5;

// Empty while the thread serves no peer. One of the few values of a thread that the design allows.
thread_local std::string servedPeer;

std::string leftOut(int heldBack, std::string_view peer) {
  return fmt::format("{} lines from {} were left out of the log, too many came at once", heldBack, peer);
}

}  // namespace

ServingPeer::ServingPeer(std::string peer) : earlier_(std::exchange(servedPeer, std::move(peer))) {}

ServingPeer::~ServingPeer() { servedPeer = std::move(earlier_); }

LogLine LimitRate(LogLine log, std::function<double()> seconds) {
  struct Bucket {
    double allowance = kBurst;
    double last = 0;
    int heldBack = 0;
  };
  struct State {
    std::mutex mutex;
    std::map<std::string, Bucket, std::less<>> buckets;
  };
  auto state = std::make_shared<State>();
  return [log = std::move(log), seconds = std::move(seconds), state](std::string_view line) {
    const std::scoped_lock lock(state->mutex);
    const double now = seconds();
    // A peer whose bucket has filled again is forgotten, so that peers that come and go take no room; what it had
    // held back is told first.
    std::erase_if(state->buckets, [&](const auto& entry) {
      const Bucket& bucket = entry.second;
      if (entry.first == servedPeer || bucket.allowance + (now - bucket.last) * kLinesASecond < kBurst) return false;
      if (bucket.heldBack > 0) log(leftOut(bucket.heldBack, entry.first));
      return true;
    });
    if (servedPeer.empty()) return log(line);

    Bucket& bucket = state->buckets.try_emplace(servedPeer, Bucket{.last = now}).first->second;
    bucket.allowance = std::min(kBurst, bucket.allowance + (now - bucket.last) * kLinesASecond);
    bucket.last = now;
    if (bucket.allowance < 1) {
      ++bucket.heldBack;
      return;
    }
    bucket.allowance -= 1;
    if (const int heldBack = std::exchange(bucket.heldBack, 0)) log(leftOut(heldBack, servedPeer));
    log(line);
  };
}

LogLine LimitRate(LogLine log) {
  return LimitRate(std::move(log), [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  });
}

}  // namespace tormelix::server
