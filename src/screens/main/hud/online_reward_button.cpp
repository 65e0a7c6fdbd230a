/*
 * Shows the state of the online reward on its HUD button and refreshes it by a timer that lives
 * only while the HUD is on stage. The enter hook runs start and the exit hook removes the timer.
 * Each tick rereads the status through UpdateOnlineReward, then changes the animation only if the
 * status differs from the last tick's.
 */
#include "screens/main/hud/online_reward_button.h"

#include <utility>

#include "engine/action.h"
#include "player/online.h"
#include "screens/common/features.h"
#include "ui/widget/countdown.h"

namespace tormelix::MAIN_PANEL {
namespace {

namespace act = engine::act;

constexpr std::string_view kButton = "activity_panel.btn_online_rewards";

// One round takes 0.1 + 0.2 + 0.3 + 0.4 = 1 second and ends at scale 1, so the loop joins without
// a jump.
engine::Action pulse() {
  return act::Forever(act::Sequence(
      {act::ScaleTo(0.1, 1.1), act::ScaleTo(0.2, kPulseScale), act::ScaleTo(0.3, 1.1), act::ScaleTo(0.4, 1)}));
}

}  // namespace

OnlineRewardButton::OnlineRewardButton(UI_BASE::clsUIBase& hud) : hud_(hud), button_(hud.Child(kButton)) {}

void OnlineRewardButton::Init() {
  clsObject::Init();
  hud_.SetBtnClickedCB(kButton, [] { FEATURES::Open(FEATURES::Window{"ONLINE_REWARD_WINDOW"}); });
  hud_.SetEnterHook("AddTimer_OnlineReward", IfAlive(this, [this] { start(); }));
  hud_.SetExitHook("RemoveTimer_OnlineReward", IfAlive(this, [this] { TIMER::ObjRemoveTimer(this, timer_); }));
}

OnlineRewardStatus::Kind OnlineRewardButton::UpdateOnlineReward() {
  const auto [kind, secondsLeft] = ONLINE::GetOnlineRewardStatus();
  auto& label = button_.Get<engine::Widget>("time");
  switch (kind) {
    case ONLINE::REWARD_STATUS_READY: label.SetText("可领取!"); break;
    case ONLINE::REWARD_STATUS_ONTIME:
      label.SetText(COUNTDOWN::GetTimeString(COUNTDOWN::GetTimeObj(static_cast<double>(secondsLeft))));
      break;
    case ONLINE::REWARD_STATUS_FINISH: SetEnabled(false); break;
  }
  return kind;
}

void OnlineRewardButton::start() {
  // A finished reward hides the button in the update itself, so no timer is needed.
  if (UpdateOnlineReward() != ONLINE::REWARD_STATUS_FINISH) timer_ = TIMER::ObjCallFre(this, 1, [this] { tick(); });
}

void OnlineRewardButton::tick() {
  const OnlineRewardStatus::Kind status = UpdateOnlineReward();
  if (status == ONLINE::REWARD_STATUS_FINISH) TIMER::ObjRemoveTimer(this, timer_);
  // The first tick finds no stored status, so it always goes on; later equal ones return here and
  // leave a running pulse undisturbed.
  if (std::exchange(lastTickStatus_, status) == status) return;
  button_.StopAllActions();
  // A pulse stopped midway would leave the button enlarged.
  button_.SetScale(1);
  if (status == ONLINE::REWARD_STATUS_READY) button_.Run(pulse());
}

}  // namespace tormelix::MAIN_PANEL
