// Every delayed and repeating action. Timers are grouped by tags, which pause and scale as one.
//
// Within a frame the time-based timers run first, then the frame timers: by tag name, then due frame, then the order
// in which they were queued. Battles run on frame timers, and so replay alike.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tormelix {
class clsObject;
}

namespace tormelix::TIMER {

enum class Type : char { TYPE_DEFAULT = 'D', TYPE_FRAME = 'F' };
using Type::TYPE_DEFAULT;  // Counts seconds.
using Type::TYPE_FRAME;    // Counts the delay's whole frames, at least one.

inline constexpr std::string_view DEFAULT_TAG = "DEFAULT_TAG";
inline constexpr std::string_view BUFF_TAG = "BUFF_TAG";
inline constexpr std::string_view SKILL_TAG = "SKILL_TAG";
inline constexpr std::string_view WARRIOR_TAG = "WARRIOR_TAG";
inline constexpr std::string_view COMMAND_TAG = "COMMAND_TAG";
inline constexpr std::string_view BATTLE_TAG = "BATTLE_TAG";
inline constexpr std::string_view BULLET_TIME_TAG = "BULLET_TIME_TAG";
inline constexpr std::string_view COUNT_DOWN_TAG = "COUNT_DOWN_TAG";
inline constexpr std::string_view ARMATURE_TAG = "ARMATURE_TAG";

// Names a timer; never reused within a run. A default one names none.
struct TimerKey {
  Type type = TYPE_DEFAULT;
  int64_t id = 0;

  explicit operator bool() const { return id != 0; }
  bool operator==(const TimerKey&) const = default;
  std::string ToString() const;  // "F#2"
};

using Func = std::function<void()>;

// Delays are in seconds for both types. A timer never fires in the pass that added it.
TimerKey CallOnce(double delay, Func func, std::string_view tagName = DEFAULT_TAG, Type type = TYPE_DEFAULT);
TimerKey CallFre(double delay, Func func, std::string_view tagName = DEFAULT_TAG, Type type = TYPE_DEFAULT);
// A key that is not live is ignored.
void RemoveTimer(TimerKey timerKey);

// The same, but cancelled by the release of `obj`. A released object gets no timer, and an error is logged.
TimerKey ObjCallOnce(clsObject* obj, double delay, Func func, std::string_view tagName = DEFAULT_TAG,
                     Type type = TYPE_DEFAULT);
TimerKey ObjCallFre(clsObject* obj, double delay, Func func, std::string_view tagName = DEFAULT_TAG,
                    Type type = TYPE_DEFAULT);
// Calls `func` whenever the game clock reaches startTime + k * interval.
void ObjOnTimeCallFre(clsObject* obj, int64_t startTime, int64_t interval, Func func);
// Also empties the key.
void ObjRemoveTimer(clsObject* obj, TimerKey& timerKey);
void ObjRemoveAllTimers(clsObject* obj);

// Pauses nest. Frame timers that are due in the frame of the pause still run.
void PauseTag(std::string_view tagName);
void ResumeTag(std::string_view tagName);
void SetScale(std::string_view tagName, double scale);

int64_t GetMainFrameIndex();
// The frame clock, in seconds. Drags and glides are timed by it, never by the processor, so that a finger's speed
// does not change with the machine's load.
double GetFrameTime();
size_t CountTimers();

// Raises the frame index and the id counter past a multiple of 10000, so that two test battles can be compared.
void Reset();

// Runs one frame's timers. The runtime calls it.
void Update();

}  // namespace tormelix::TIMER
