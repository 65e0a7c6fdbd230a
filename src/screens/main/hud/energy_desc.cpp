/*
 * Fills the tip once, then keeps two displays going: a repeating timer rewrites the time of day,
 * and a countdown runs to the next energy. The first countdown covers what is left of the current
 * unit, and each one after it a full unit.
 */
#include "screens/main/hud/energy_desc.h"

#include "core/time.h"
#include "player/user.h"

namespace tormelix::MAIN_PANEL {

void clsEnergyDesc::Init() {
  clsUIBase::Init();
  USER::clsUser& user = USER::GetPlayer();
  const int unit = user.GetEnergyUnitTime();
  const USER::BuyCount purchases = user.CheckEnergyBuyCnt();
  SetLabelText("panel.interval", "{}分钟", unit / 60);
  SetLabelText("panel.limit", "{}/{}", purchases.count, purchases.limit);

  if (user.GetEnergy() >= user.GetEnergyLimit()) {
    SetLabelText("panel.count_down", "动力已满!");
  } else {
    // With a unit of 360 and 800 seconds gone, 800 % 360 = 80, so 280 are left. A remainder of 0
    // gives a full 360, not 0.
    countDownFrom(unit - (TIME::GetTimeNow() - user.GetEnergyTime()) % unit, COUNTDOWN::TIMER_TYPE_FRAME);
  }
  showTime();
  TIMER::ObjCallFre(this, 1, [this] { showTime(); });
}

void clsEnergyDesc::OnRelease() {
  ReleaseAndReset(countDown_);
  RemoveFromParent();
  clsUIBase::OnRelease();
}

void clsEnergyDesc::showTime() {
  const DateTime now = TIME::GetClock().ToLocal(TIME::GetTimeNow());
  SetLabelText("panel.time", "{:02}:{:02}:{:02}", now.hour, now.minute, now.second);
}

void clsEnergyDesc::countDownFrom(int64_t seconds, COUNTDOWN::TimerType timerType) {
  const auto again = [this] { countDownFrom(USER::GetPlayer().GetEnergyUnitTime(), COUNTDOWN::TIMER_TYPE_TIME); };
  // The old countdown goes before a new one takes over the same label.
  ReleaseAndReset(countDown_);
  countDown_ = COUNTDOWN::Create(Child("panel.count_down"), {.onEnd = IfAlive(this, again), .timerType = timerType});
  countDown_->Start(static_cast<double>(seconds));
}

}  // namespace tormelix::MAIN_PANEL
