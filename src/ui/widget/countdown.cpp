/*
 * A timer runs tick, which lowers the time left, rewrites the label when its text changes, and at
 * zero stops the timer and calls onEnd. Start sets the time through Stop, so a restart replaces
 * the running timer.
 */
#include "ui/widget/countdown.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "core/const.h"
#include "engine/director.h"

namespace tormelix::COUNTDOWN {

void clsCountDown::Init() {
  clsProto::Init();
  SetCProto(engine::Share(textNode_));
  EnableNodeEvent(true);
  SetAutoRelease(true);
}

void clsCountDown::OnRelease() {
  // Dropping the options also drops the callbacks, so a tick whose onTick released the count-down
  // finds no onEnd to call.
  options_ = {};
  clsProto::OnRelease();
}

void clsCountDown::Start(double seconds) {
  Stop(seconds);
  timer_ = TIMER::ObjCallFre(
      this, 0, [this] { tick(); }, options_.timerTag, TIMER::TYPE_FRAME);
}

void clsCountDown::Stop(std::optional<double> seconds) {
  TIMER::ObjRemoveTimer(this, timer_);
  if (seconds) time_ = *seconds;
}

// The callbacks are copied, since they may release the count-down.
void clsCountDown::tick() {
  const double elapsed = options_.timerType == TIMER_TYPE_TIME ? engine::kStepSeconds : 1.0 / CONST::FRAME_RATE;
  time_ = std::max(time_ - elapsed, 0.0);
  const TimeObj time = GetTimeObj(time_);
  // lastText_ starts out absent, so the first tick writes the label whatever the text is.
  if (std::string text = options_.formatter ? options_.formatter(time) : GetTimeString(time); text != lastText_) {
    lastText_ = text;
    textNode_.SetText(std::move(text));
    if (const auto onTick = options_.onTick) onTick();
  }
  if (time_ > 0) return;
  // Stopping comes before onEnd, so that a Start made in there keeps its new timer.
  Stop();
  if (const auto onEnd = options_.onEnd) onEnd();
}

std::shared_ptr<clsCountDown> Create(engine::Widget& textNode, Options options) {
  return New<clsCountDown>(textNode, std::move(options));
}

TimeObj GetTimeObj(double seconds) {
  // 3909.5 seconds give hour 1, min 5 and sec 9.5, which GetTimeString cuts to "1:05:09".
  return {.hour = static_cast<int>(seconds / kSecondsPerHour),
          .min = static_cast<int>(std::fmod(seconds, kSecondsPerHour) / 60),
          .sec = std::fmod(seconds, 60)};
}

std::string GetTimeString(const TimeObj& time) {
  return fmt::format("{}:{:02}:{:02}", time.hour, time.min, static_cast<int>(time.sec));
}

}  // namespace tormelix::COUNTDOWN
