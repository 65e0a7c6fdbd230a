// The HUD's button for a hero's manual skill or a star skill. It fills with the skill's energy, and lights up when a
// tap would cast.
#pragma once

#include "battle/battle_screens.h"
#include "ui/ui_base.h"

namespace tormelix::LOADINGBAR {
class clsLoadingBar;
}

namespace tormelix::UI_BATTLE {

class clsSkillWidget : public UI_BASE::clsUIBase, public SkillButtonView {
 public:
  explicit clsSkillWidget(SKILL::clsBaseSkill& skill);

  SKILL::clsBaseSkill& GetSkill() const { return *skill_; }
  // Whether a tap may cast.
  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  void SetMp(double value) override;
  void UpdateEffect() override;
  void ShowEffect(bool shown);
  bool IsEffectShown() const { return effectShown_; }

 private:
  void Init() override;
  void OnRelease() override;

  void showHero(const WARRIOR::clsWarrior& hero);
  void showStarSkill();
  void onTap();

  const SkillRef skill_;
  std::shared_ptr<LOADINGBAR::clsLoadingBar> mpBar_;
  ArmatureRef effectArmature_;
  bool enabled_ = false;
  bool effectShown_ = false;
};

}  // namespace tormelix::UI_BATTLE
