// Counts a time down in a label, on a timer tag that can pause or slow it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/timer.h"
#include "engine/widgets/widget.h"
#include "ui/proto.h"

namespace tormelix::COUNTDOWN {

// What a tick takes off: a nominal frame, or the time that the engine says the last frame took.
enum class TimerType { TIMER_TYPE_FRAME = 1, TIMER_TYPE_TIME };
using TimerType::TIMER_TYPE_FRAME;
using TimerType::TIMER_TYPE_TIME;

struct TimeObj {
  int hour = 0;
  int min = 0;
  double sec = 0;  // With its fraction.
};

struct Options {
  std::function<std::string(const TimeObj&)> formatter = {};
  std::string_view timerTag = TIMER::COUNT_DOWN_TAG;
  // After each change of the text.
  std::function<void()> onTick = {};
  std::function<void()> onEnd = {};
  TimerType timerType = TIMER_TYPE_FRAME;
};

// Bound to the label. Its maker releases it; it also goes when the label is thrown away.
class clsCountDown : public PROTO::clsProto {
 public:
  clsCountDown(engine::Widget& textNode, Options options) : textNode_(textNode), options_(std::move(options)) {}

  // The text is first written on the next frame.
  void Start(double seconds);
  void Stop(std::optional<double> seconds = {});
  double GetTime() const { return time_; }
  void SetTime(double seconds) { time_ = seconds; }

 private:
  void Init() override;
  void OnRelease() override;

  void tick();

  engine::Widget& textNode_;
  Options options_;
  double time_ = 0;
  std::optional<std::string> lastText_;
  TIMER::TimerKey timer_;
};

std::shared_ptr<clsCountDown> Create(engine::Widget& textNode, Options options = {});

TimeObj GetTimeObj(double seconds);
// "1:05:09"
std::string GetTimeString(const TimeObj& time);

}  // namespace tormelix::COUNTDOWN
