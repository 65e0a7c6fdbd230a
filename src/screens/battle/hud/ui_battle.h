// The layer over a running battle: the skill buttons, the stage's time and number, auto-fight, and the ways to the
// pause window and the formations.
#pragma once

#include <vector>

#include "screens/battle/held_tip.h"
#include "screens/battle/hud/skill_widget.h"
#include "screens/common/guide_targets.h"

namespace tormelix::COUNTDOWN {
class clsCountDown;
}

namespace tormelix::UI_BATTLE {

using SkillWidgetList = std::vector<std::shared_ptr<clsSkillWidget>>;

class clsBattleUI : public UI_BASE::clsUIBase, public HudView, public GUIDE_TARGETS::BattleHud {
 public:
  explicit clsBattleUI(BATTLE::clsBattle& battle);

  void StartCountDown(double seconds) override;
  void StopCountDown() override;
  void SetFightCount(int count, int total) override;
  void SetManualSkillEnabled(bool enabled) override;
  void SetAutoFightEnabled(bool enabled) override { offer("autofight", enabled); }
  // A locked box only says why it is locked.
  void SetAutoFightLocked(bool locked);
  // The exit button with the stage's time; and the button alone.
  void SetExitBgEnabled(bool enabled) override { offer("exitBg", enabled); }
  void SetExitEnabled(bool enabled) override { offer("exitBg.btn_exit", enabled); }
  void SetZhenlieButtonEnabled(bool enabled) override { offer("btn_zhenlie_view", enabled); }
  // The damage dealt to a boss, in place of the stage's number.
  void SetDamageDataEnabled(bool enabled) override;
  void AddDamageData(double damage) override;
  double GetDamageData() const { return damageData_; }
  void Dispose() override;

  const SkillWidgetList& GetHeroSkillWidgetList() const { return heroSkillWidgetList_; }
  const SkillWidgetList& GetStarSkillWidgetList() const { return starSkillWidgetList_; }
  engine::Node* FindSkillButton(GUIDE_TARGETS::SkillButton which) const override;

 private:
  void Init() override;
  void OnRelease() override;

  void addSkillButtons();
  std::shared_ptr<clsSkillWidget> addSkillButton(std::string_view column, SKILL::clsBaseSkill& skill);
  void fitColumn(std::string_view column, double extraHeight);
  void configCountDown();
  void configAutoFight();
  void offer(std::string_view path, bool enabled);

  BATTLE::clsBattle& battle_;
  std::shared_ptr<COUNTDOWN::clsCountDown> countDown_;
  SkillWidgetList heroSkillWidgetList_;
  SkillWidgetList starSkillWidgetList_;
  HeldTip lockedTip_;
  double damageData_ = 0;
};

std::shared_ptr<clsBattleUI> Create(BATTLE::clsBattle& battle);

// Gives every battle its HUD, loading layer and HP bars.
void Init();

}  // namespace tormelix::UI_BATTLE
