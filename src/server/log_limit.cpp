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
// Of all peers together, since any local process can be any number of peers.
constexpr double kAllLinesASecond = 20;
constexpr double kAllBurst = 20;

// Empty while the thread serves no peer. One of the few values of a thread that the design allows.
thread_local std::string servedPeer;

std::string leftOut(int heldBack, std::string_view peer) {
  return fmt::format("{} lines from {} were left out of the log, too many came at once", heldBack, peer);
}

struct Bucket {
  double allowance;
  double last = 0;
  int heldBack = 0;

  double AllowanceAt(double now, double rate, double burst) const {
    return std::min(burst, allowance + (now - last) * rate);
  }
  // Whether a line may go out now, which then counts against it.
  bool Take(double now, double rate, double burst) {
    allowance = AllowanceAt(now, rate, burst);
    last = now;
    if (allowance < 1) return false;
    allowance -= 1;
    return true;
  }
};

}  // namespace

ServingPeer::ServingPeer(std::string peer) : earlier_(std::exchange(servedPeer, std::move(peer))) {}

ServingPeer::~ServingPeer() { servedPeer = std::move(earlier_); }

LogLine LimitRate(LogLine log, std::function<double()> seconds) {
  struct State {
    std::mutex mutex;
    std::map<std::string, Bucket, std::less<>> buckets;
    Bucket all{.allowance = kAllBurst};
  };
  auto state = std::make_shared<State>();
  return [log = std::move(log), seconds = std::move(seconds), state](std::string_view line) {
    const std::scoped_lock lock(state->mutex);
    const double now = seconds();
    // A line of a peer, or the note of what one held back, goes out only while all peers together have room; else it
    // is counted among those of many peers.
    const auto logForPeers = [&](const std::string& text, int lines) {
      Bucket& all = state->all;
      if (!all.Take(now, kAllLinesASecond, kAllBurst)) {
        all.heldBack += lines;
        return;
      }
      if (const int heldBack = std::exchange(all.heldBack, 0)) log(leftOut(heldBack, "many peers"));
      log(text);
    };
    // A peer whose bucket has filled again is forgotten, so that peers that come and go take no room; what it had
    // held back is told first.
    std::erase_if(state->buckets, [&](const auto& entry) {
      const Bucket& bucket = entry.second;
      if (entry.first == servedPeer || bucket.AllowanceAt(now, kLinesASecond, kBurst) < kBurst) return false;
      if (bucket.heldBack > 0) logForPeers(leftOut(bucket.heldBack, entry.first), bucket.heldBack);
      return true;
    });
    if (servedPeer.empty()) return log(line);

    Bucket& bucket = state->buckets.try_emplace(servedPeer, Bucket{.allowance = kBurst, .last = now}).first->second;
    if (!bucket.Take(now, kLinesASecond, kBurst)) {
      ++bucket.heldBack;
      return;
    }
    if (const int heldBack = std::exchange(bucket.heldBack, 0)) logForPeers(leftOut(heldBack, servedPeer), heldBack);
    logForPeers(std::string(line), 1);
  };
}

LogLine LimitRate(LogLine log) {
  return LimitRate(std::move(log), [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  });
}

}  // namespace tormelix::server
