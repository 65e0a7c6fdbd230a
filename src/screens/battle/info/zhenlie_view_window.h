// The formation bonuses of both sides, over a battle that goes on behind it.
#pragma once

#include "battle/fwd.h"
#include "ui/window/window_base.h"

namespace tormelix::ZHENLIE_VIEW_WINDOW {

class clsZhenlieViewWidget : public UI_BASE::clsUIBase {
 public:
  // `side` is "own" or "enemy".
  clsZhenlieViewWidget(std::string_view side, int zhenlieTypeId);

 private:
  void Init() override;

  int zhenlieTypeId_;
};

class clsZhenlieViewInBattleWindow : public WINDOW_BASE::clsWindowBase, public Singleton<clsZhenlieViewInBattleWindow> {
 public:
  explicit clsZhenlieViewInBattleWindow(BATTLE::clsBattle& battle);

 private:
  void Init() override;

  void listSide(std::string_view side, const TROOP::clsTroop& troop);

  std::shared_ptr<BATTLE::clsBattle> battle_;
};

// A new view replaces the open one.
std::shared_ptr<clsZhenlieViewInBattleWindow> Create(BATTLE::clsBattle& battle);
void Open(BATTLE::clsBattle& battle);
// Null when none is open.
std::shared_ptr<clsZhenlieViewInBattleWindow> GetInstance();

}  // namespace tormelix::ZHENLIE_VIEW_WINDOW
