// A small window that raises one owned star skill for tech points: its icon, name, grade, description at that grade
// and the price of the next grade. The tabbed summon window opens it; the camp's own cards raise in place.
#pragma once

#include "ui/window/window_base.h"

namespace tormelix::ARMATURE {
class clsArmature;
}

namespace tormelix::USER_SKILLUP_WINDOW {

class clsUserSkillUp : public WINDOW_BASE::clsWindowBase {
 public:
  explicit clsUserSkillUp(int skillId);

  int GetSkillId() const { return skillId_; }
  bool CanRaise() const;

 private:
  void Init() override;
  void OnRelease() override;
  void afterOpen() override;

  void fill();
  void onUpgrade();
  int cost() const;

  int skillId_;
  std::shared_ptr<ARMATURE::clsArmature> levelUp_;
};

// Asks the server to raise the star skill by one grade at that price; once it has, counts the grade and plays the
// level-up effect over `owner`'s child at `holder`, kept in `effect` until it ends or the owner is released.
void RaiseStarSkill(UI_BASE::clsUIBase& owner, int skillId, int cost, std::string_view holder,
                    std::shared_ptr<ARMATURE::clsArmature>& effect);

// The opener is accepted and not used.
std::shared_ptr<clsUserSkillUp> Create(int skillId, UI_BASE::clsUIBase* parentWindow = nullptr);
std::shared_ptr<clsUserSkillUp> Open(int skillId, UI_BASE::clsUIBase* parentWindow = nullptr);

}  // namespace tormelix::USER_SKILLUP_WINDOW
