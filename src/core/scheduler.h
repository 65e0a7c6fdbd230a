// The two schedulers of a timer tag. Only core/timer.cpp uses them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/timer.h"

namespace tormelix::TIMER {

struct Timer {
  TimerKey key;
  Func func;
  std::shared_ptr<clsObject> owner;
  double delay = 0;  // Seconds, or whole frames for a frame timer.
  bool once = false;
  double elapsed = 0;
};

// Schedulers only refer to timers. One that has been cancelled has expired, and is dropped when its turn comes.
using TimerRef = std::weak_ptr<Timer>;
using Fire = void (*)(Timer&);

class clsScheduler {
 public:
  virtual ~clsScheduler() = default;

  virtual void AddTimer(const std::shared_ptr<Timer>& timer) = 0;
  virtual void SetScale(double scale) { scale_ = scale; }
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }

 protected:
  double scale_ = 1;
  bool paused_ = false;
};

// Counts seconds. A timer fires at most once a frame.
class clsDefaultScheduler final : public clsScheduler {
 public:
  void AddTimer(const std::shared_ptr<Timer>& timer) override { timers_.push_back(timer); }

  // Timers with an id above `lastId` were added in this frame's pass, and wait for the next.
  void Advance(double seconds, int64_t lastId, Fire fire);

 private:
  std::vector<TimerRef> timers_;
};

// Counts frames of its own. Timers wait in a bucket for their due frame, so a frame never looks at later ones.
class clsFrameScheduler final : public clsScheduler {
 public:
  void AddTimer(const std::shared_ptr<Timer>& timer) override;
  void SetScale(double scale) override { scale_ = scale > 0 ? scale : 1; }

  int64_t GetCurrentFrame() const { return static_cast<int64_t>(currentFrame_); }
  void Advance() { currentFrame_ += paused_ ? 0 : scale_; }
  // When a function throws, the timers behind it stay due.
  void RunDue(Fire fire);

 private:
  using Buckets = std::map<int64_t, std::vector<TimerRef>>;

  std::vector<TimerRef>& bucketFor(int64_t due);

  double currentFrame_ = 1;
  Buckets buckets_;
  std::vector<Buckets::node_type> spareBuckets_;  // Kept for their memory.
  // Where the last timer went: the timers that fire together mostly come back together.
  int64_t lastDue_ = 0;
  std::vector<TimerRef>* lastBucket_ = nullptr;
};

}  // namespace tormelix::TIMER
