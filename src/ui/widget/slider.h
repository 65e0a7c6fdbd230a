// The scroll bar of a long message: it shows while the player scrolls, and fades afterwards.
#pragma once

#include "core/timer.h"
#include "ui/ui_base.h"

namespace tormelix::SLIDER {

inline constexpr double SLIDER_PERCENT_START = 0;
inline constexpr double SLIDER_PERCENT_END = 100;

enum class Fade { EVENT_SLIDER_FADEIN = 5, EVENT_SLIDER_FADEOUT };
using Fade::EVENT_SLIDER_FADEIN;
using Fade::EVENT_SLIDER_FADEOUT;

class clsSlider : public UI_BASE::clsUIBase {
 public:
  explicit clsSlider(engine::Node& parent);

  void SetPercent(double percent);
  void RunAction(Fade fade);

 private:
  void Init() override;
  void OnRelease() override;

  TIMER::TimerKey fadeTimer_;
};

std::shared_ptr<clsSlider> Create(engine::Node& parent);

}  // namespace tormelix::SLIDER
