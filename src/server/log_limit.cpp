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
// Of all parties together, shared evenly among those that are writing, so that however many write at once, none
// takes the room of another.
constexpr double kAllLinesASecond = 20;
constexpr double kAllBurst = 20;

// Empty while the thread serves no party. One of the few values of a thread that the design allows.
thread_local std::string servedParty;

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
  // Whether a line may go out now, which then counts against it, and so does the note that goes before it.
  bool Take(double now, double rate, double burst) {
    allowance = AllowanceAt(now, rate, burst);
    last = now;
    if (allowance < 1) return false;
    allowance -= heldBack > 0 ? 2 : 1;
    return true;
  }
};

}  // namespace

ServingPeer::ServingPeer(std::string party) : earlier_(std::exchange(servedParty, std::move(party))) {}

ServingPeer::~ServingPeer() { servedParty = std::move(earlier_); }

LogLine LimitRate(LogLine log, std::function<double()> seconds) {
  struct State {
    std::mutex mutex;
    std::map<std::string, Bucket, std::less<>> buckets;
  };
  auto state = std::make_shared<State>();
  return [log = std::move(log), seconds = std::move(seconds), state](std::string_view line) {
    const std::scoped_lock lock(state->mutex);
    const double now = seconds();
    // Each party that writes has its even share of what all may write, and at most its own few lines a second.
    const auto shares = [&] {
      const size_t parties =
          state->buckets.size() + (servedParty.empty() || state->buckets.contains(servedParty) ? 0 : 1);
      const double count = static_cast<double>(std::max<size_t>(parties, 1));
      return std::pair(std::min(kLinesASecond, kAllLinesASecond / count), std::clamp(kAllBurst / count, 1.0, kBurst));
    };
    // A party whose bucket has filled again is forgotten, so that parties that come and go take no room; what it had
    // held back is told first.
    const auto [oldRate, oldBurst] = shares();
    std::erase_if(state->buckets, [&](const auto& entry) {
      const Bucket& bucket = entry.second;
      if (entry.first == servedParty || bucket.AllowanceAt(now, oldRate, oldBurst) < oldBurst) return false;
      if (bucket.heldBack > 0) log(leftOut(bucket.heldBack, entry.first));
      return true;
    });
    if (servedParty.empty()) return log(line);

    const auto [rate, burst] = shares();
    Bucket& bucket = state->buckets.try_emplace(servedParty, Bucket{.allowance = burst, .last = now}).first->second;
    if (!bucket.Take(now, rate, burst)) {
      ++bucket.heldBack;
      return;
    }
    if (const int heldBack = std::exchange(bucket.heldBack, 0)) log(leftOut(heldBack, servedParty));
    log(line);
  };
}

LogLine LimitRate(LogLine log) {
  return LimitRate(std::move(log), [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  });
}

}  // namespace tormelix::server
