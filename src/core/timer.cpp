/*
 * Queues functions with schedulers and runs the due ones once per frame. Each tag has one
 * scheduler for seconds and one for frames, made when the tag is first named. A live timer is also
 * listed by id in a common map, and with its owner when it has one; cancelling takes it off both
 * lists. Update advances the time schedulers first, then raises the frame index and runs the frame
 * schedulers, so only the callbacks of the latter see the new index.
 */
#include "core/timer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "core/const.h"
#include "core/log.h"
#include "core/object.h"
#include "core/runtime.h"
#include "core/scheduler.h"
#include "core/time.h"
#include "engine/director.h"

namespace tormelix::TIMER {
namespace {

constexpr int64_t kIdBlock = 10000;
constexpr double kLongestDelayInFrames = 1e15;

struct Tag {
  clsDefaultScheduler timeScheduler;
  clsFrameScheduler frameScheduler;
  int pauseCount = 0;
};

struct State {
  std::unordered_map<int64_t, std::shared_ptr<Timer>> timerMap;
  // Adding to a std::map leaves its other nodes in place, so a callback may name a new tag while
  // Update walks the map. Its sorting gives the fixed order by tag name.
  std::map<std::string, Tag, std::less<>> tagMap;
  int64_t lastId = 1;
  int64_t mainFrameIndex = 1;
};

State& state() { return ModuleState<State>(); }

Tag& tagNamed(std::string_view name) {
  auto& tags = state().tagMap;
  const auto tag = tags.find(name);
  return tag != tags.end() ? tag->second : tags[std::string(name)];
}

// At least one, so that a frame timer never fires in the frame callback that queued it.
double wholeFrames(double seconds) {
  const double frames = std::floor(seconds * CONST::FRAME_RATE);
  return frames >= 1 ? std::min(frames, kLongestDelayInFrames) : 1;
}

TimerKey add(clsObject* owner, double delay, Func func, std::string_view tagName, Type type, bool once) {
  if (owner && owner->IsReleased()) {
    GPerrorf("{}: trying add timer to released object {}", once ? "ObjCallOnce" : "ObjCallFre", owner->GetOId());
    return {};
  }
  Tag& tag = tagNamed(tagName);
  // Incremented before use, so the first id is 2, and 0 stays free for the empty key.
  const TimerKey key{type, ++state().lastId};
  const auto timer = std::make_shared<Timer>(Timer{.key = key,
                                                   .func = std::move(func),
                                                   .owner = owner ? Ref(owner) : nullptr,
                                                   .delay = type == TYPE_FRAME ? wholeFrames(delay) : delay,
                                                   .once = once});
  (type == TYPE_FRAME ? static_cast<clsScheduler&>(tag.frameScheduler) : tag.timeScheduler).AddTimer(timer);
  state().timerMap.emplace(key.id, timer);
  if (owner) ObjectModel::Timers(*owner).push_back(key.id);
  return key;
}

void remove(int64_t id) {
  const auto entry = state().timerMap.extract(id);
  if (entry && entry.mapped()->owner) std::erase(ObjectModel::Timers(*entry.mapped()->owner), id);
}

void fire(Timer& timer) {
  // Removed before it runs, so the function finds its own timer already gone: cancelling its key
  // does nothing, and CountTimers leaves it out.
  if (timer.once) remove(timer.key.id);
  timer.func();
}

}  // namespace

std::string TimerKey::ToString() const { return fmt::format("{}#{}", static_cast<char>(type), id); }

TimerKey CallOnce(double delay, Func func, std::string_view tagName, Type type) {
  return add(nullptr, delay, std::move(func), tagName, type, true);
}

TimerKey CallFre(double delay, Func func, std::string_view tagName, Type type) {
  return add(nullptr, delay, std::move(func), tagName, type, false);
}

void RemoveTimer(TimerKey timerKey) { remove(timerKey.id); }

TimerKey ObjCallOnce(clsObject* obj, double delay, Func func, std::string_view tagName, Type type) {
  return add(obj, delay, std::move(func), tagName, type, true);
}

TimerKey ObjCallFre(clsObject* obj, double delay, Func func, std::string_view tagName, Type type) {
  return add(obj, delay, std::move(func), tagName, type, false);
}

// One repeating timer, which aims at the next tick of the clock each time it fires, so that a tick makes nothing new.
void ObjOnTimeCallFre(clsObject* obj, int64_t startTime, int64_t interval, Func func) {
  Assert(interval > 0, "the interval must be above 0");
  const auto secondsToNext = [=] {
    const int64_t now = TIME::GetTimeNow();
    // With start 100, interval 60 and now 250, (150 / 60 + 1) * 60 is 180, so the next tick is at
    // 280, 30 seconds away. Exactly on a tick the result is the whole interval, not 0.
    return static_cast<double>(startTime + ((now - startTime) / interval + 1) * interval - now);
  };
  // Added without a function at first, because the function needs the address of the timer's own
  // delay.
  const TimerKey key = ObjCallFre(obj, secondsToNext(), {});
  const auto timer = state().timerMap.find(key.id);
  if (timer == state().timerMap.end()) return;
  // The reference stays valid because the timer itself holds this function; a shared_ptr here
  // would make the timer keep itself alive.
  timer->second->func = [&delay = timer->second->delay, secondsToNext, func = std::move(func)] {
    delay = secondsToNext();
    func();
  };
}

void ObjRemoveTimer(clsObject*, TimerKey& timerKey) { RemoveTimer(std::exchange(timerKey, {})); }

void ObjRemoveAllTimers(clsObject* obj) {
  // The list is emptied first, since remove erases from the owner's list and would otherwise
  // change the one being walked.
  for (const int64_t id : std::exchange(ObjectModel::Timers(*obj), {})) remove(id);
}

void PauseTag(std::string_view tagName) {
  Assert(!tagName.empty(), "tagName required in PauseTag");
  Tag& tag = tagNamed(tagName);
  // A resume without a pause leaves the count at -1; the next pause only brings it to 0 and stops
  // nothing.
  if (++tag.pauseCount <= 0) return;
  tag.timeScheduler.Pause();
  tag.frameScheduler.Pause();
}

void ResumeTag(std::string_view tagName) {
  Assert(!tagName.empty(), "tagName required in ResumeTag");
  Tag& tag = tagNamed(tagName);
  if (--tag.pauseCount != 0) return;
  tag.timeScheduler.Resume();
  tag.frameScheduler.Resume();
}

void SetScale(std::string_view tagName, double scale) {
  Assert(!tagName.empty(), "tagName required in SetScale");
  Tag& tag = tagNamed(tagName);
  tag.timeScheduler.SetScale(scale);
  tag.frameScheduler.SetScale(scale);
}

int64_t GetMainFrameIndex() { return state().mainFrameIndex; }
double GetFrameTime() { return static_cast<double>(GetMainFrameIndex()) / CONST::FRAME_RATE; }
size_t CountTimers() { return state().timerMap.size(); }

void Reset() {
  // A counter at 1 becomes 10001, and one at 25000 becomes 30001. Timers and tags stay as they
  // are.
  for (int64_t* counter : {&state().lastId, &state().mainFrameIndex}) {
    *counter = (*counter / kIdBlock + 1) * kIdBlock + 1;
  }
}

void Update() {
  // A tag that is first used during these loops may be visited by them, but nothing of it is due yet.
  State& timers = state();
  const int64_t lastId = timers.lastId;
  for (auto& [name, tag] : timers.tagMap)
    tag.timeScheduler.Advance(engine::kStepSeconds * GetDirector().GetTimeScale(), lastId, fire);

  ++timers.mainFrameIndex;
  // Every tag advances before any of them runs. In a single loop, a timer queued into a tag later
  // in the order would be advanced within the same frame and come due a frame early.
  for (auto& [name, tag] : timers.tagMap) tag.frameScheduler.Advance();
  for (auto& [name, tag] : timers.tagMap) tag.frameScheduler.RunDue(fire);
}

}  // namespace tormelix::TIMER
