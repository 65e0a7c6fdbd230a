// The pause window. The battle stands still while it is open; from it the player returns, leaves or switches the sound.
#pragma once

#include "battle/fwd.h"
#include "ui/window/window_base.h"

namespace tormelix::FIGHT_TIMEOUT_WINDOW {

struct BattleExit {
  std::shared_ptr<BATTLE::clsBattle> battleObj;
};
// On the player, who has left the battle; after the battle's own end event.
inline constexpr EventType<BattleExit> EVENT_BATTLE_EXIT{"EVENT_BATTLE_EXIT"};

class clsFightTimeOutWindow : public WINDOW_BASE::clsWindowBase {
 public:
  explicit clsFightTimeOutWindow(BATTLE::clsBattle& battle);

 private:
  void Init() override;
  void beforeOpen() override;

  void showSound(bool on);
  void switchSound(bool on);
  void onReturn();
  void onExit();

  const std::shared_ptr<BATTLE::clsBattle> battle_;
};

}  // namespace tormelix::FIGHT_TIMEOUT_WINDOW
