// The HUD's button for the online reward: it counts down while the HUD is on stage, and pulses once there is a prize.
#pragma once

#include "content/tables/online_table.h"
#include "core/timer.h"
#include "ui/ui_base.h"

namespace tormelix::MAIN_PANEL {

// The largest that the button grows as it pulses.
inline constexpr double kPulseScale = 1.2;

class OnlineRewardButton : public clsObject {
 public:
  explicit OnlineRewardButton(UI_BASE::clsUIBase& hud);

  OnlineRewardStatus::Kind UpdateOnlineReward();
  void SetEnabled(bool flag) { button_.SetVisible(flag); }

 private:
  void Init() override;

  void start();
  void tick();

  UI_BASE::clsUIBase& hud_;
  engine::Widget& button_;
  TIMER::TimerKey timer_;
  std::optional<OnlineRewardStatus::Kind> lastTickStatus_;
};

}  // namespace tormelix::MAIN_PANEL
