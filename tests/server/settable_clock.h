// A clock that stands still until a test moves it, for the clocks that a server takes from its options: the waits
// that its answers show are then known exactly, however long the machine takes over the test.
#pragma once

#include <atomic>
#include <functional>

namespace tormelix {

class SettableClock {
 public:
  explicit SettableClock(double seconds = 1000) : seconds_(seconds) {}
  SettableClock(const SettableClock&) = delete;

  void Advance(double seconds) { seconds_ += seconds; }
  // Its readings, in seconds, for as long as it lives.
  std::function<double()> Reading() const {
    return [this] { return seconds_.load(); };
  }

 private:
  std::atomic<double> seconds_;
};

}  // namespace tormelix
