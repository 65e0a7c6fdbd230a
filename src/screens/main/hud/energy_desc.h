// The tip that shows while the HUD's energy is held: the time, when the next energy comes, and today's purchases.
#pragma once

#include "ui/ui_base.h"
#include "ui/widget/countdown.h"

namespace tormelix::MAIN_PANEL {

class clsEnergyDesc : public UI_BASE::clsUIBase {
 public:
  clsEnergyDesc() : clsUIBase({.jsonPath = "publish/ui_main_energy_tips.json"}) {}

 private:
  void Init() override;
  void OnRelease() override;

  void showTime();
  void countDownFrom(int64_t seconds, COUNTDOWN::TimerType timerType);

  std::shared_ptr<COUNTDOWN::clsCountDown> countDown_;
};

}  // namespace tormelix::MAIN_PANEL
