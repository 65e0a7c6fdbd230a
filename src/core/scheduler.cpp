/*
 * Runs timers by elapsed seconds or by due frame. Both schedulers hold weak references, so a
 * cancelled timer is noticed when its lock fails, and the locked copy keeps a timer alive while
 * its function runs.
 */
#include "core/scheduler.h"

#include "core/traceback.h"

namespace tormelix::TIMER {
namespace {

// Sixty sixtieths do not quite add up to 1.
constexpr double kSlack = 1e-9;

}  // namespace

void clsDefaultScheduler::Advance(double seconds, int64_t lastId, Fire fire) {
  if (paused_) return;
  // By index, since a function may add timers.
  for (size_t i = 0; i < timers_.size(); ++i) {
    const std::shared_ptr<Timer> timer = timers_[i].lock();
    if (!timer || timer->key.id > lastId) continue;
    timer->elapsed += seconds * scale_;
    if (timer->elapsed + kSlack < timer->delay) continue;
    // The surplus is dropped: at 0.3 seconds a frame, a delay of 0.5 fires at 0.6 and next at 1.2.
    timer->elapsed = 0;
    ProtectedCall([&] { fire(*timer); });
  }
  std::erase_if(timers_, [](const TimerRef& timer) { return timer.expired(); });
}

void clsFrameScheduler::AddTimer(const std::shared_ptr<Timer>& timer) {
  bucketFor(GetCurrentFrame() + static_cast<int64_t>(timer->delay)).push_back(timer);
}

std::vector<TimerRef>& clsFrameScheduler::bucketFor(int64_t due) {
  // The kept pointer stays good while other buckets come and go, since map nodes do not move.
  if (lastBucket_ && lastDue_ == due) return *lastBucket_;
  auto bucket = buckets_.lower_bound(due);
  if (bucket == buckets_.end() || bucket->first != due) {
    if (spareBuckets_.empty()) {
      bucket = buckets_.emplace_hint(bucket, due, std::vector<TimerRef>());
    } else {
      spareBuckets_.back().key() = due;
      bucket = buckets_.insert(bucket, std::move(spareBuckets_.back()));
      spareBuckets_.pop_back();
    }
  }
  lastDue_ = due;
  lastBucket_ = &bucket->second;
  return *lastBucket_;
}

void clsFrameScheduler::RunDue(Fire fire) {
  while (!buckets_.empty() && buckets_.begin()->first <= GetCurrentFrame()) {
    // Whatever the functions queue is due later, so this bucket does not change.
    std::vector<TimerRef>& bucket = buckets_.begin()->second;
    for (TimerRef& slot : bucket) {
      const std::shared_ptr<Timer> timer = slot.lock();
      // Emptied before the call, so that a pass resumed after a throw does not fire this timer
      // again.
      slot.reset();
      if (!timer) continue;
      // Queued again before firing, so a repeating timer survives a throw from its own function.
      if (!timer->once) AddTimer(timer);
      fire(*timer);
    }
    bucket.clear();
    // The bucket is about to leave the map, and a timer added through the old pointer would never
    // come due.
    if (lastBucket_ == &bucket) lastBucket_ = nullptr;
    spareBuckets_.push_back(buckets_.extract(buckets_.begin()));
  }
}

}  // namespace tormelix::TIMER
